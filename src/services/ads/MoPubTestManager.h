#pragma once

#include "services/ads/CustomMediatedNetwork.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine {
class IKeyValueStore;
}

namespace Orvex::Core::Ads {

class IAds;

// The ad test screen: shows each ad format for the placement "debug_menu", and switches the ad
// units to a named test set kept on the device (used by developer builds).
class MoPubTestManager : public engine::Behaviour {
public:
    static std::string BannerKey(const engine::IKeyValueStore& store);
    static std::string InterstitialKey(const engine::IKeyValueStore& store);
    static std::string RewardKey(const engine::IKeyValueStore& store);

    void Inject(engine::Injector& injector) override;

    void ShowBanner();
    void ShowInterstitial();
    void ShowRewarded();
    void OnDropDownValueChanged(int index);
    void InitializeMediationList();

    static const engine::FieldTable<MoPubTestManager>& Fields();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Dropdown> m_dropDown;
    std::vector<MediationData> m_mediations;
    IAds* m_ads = nullptr;
    engine::IKeyValueStore* m_store = nullptr;
    engine::ListenerId m_valueChanged = 0;
};

} // namespace Orvex::Core::Ads
