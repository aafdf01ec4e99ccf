/*
 * Lets a tester pick a set of ad units from a dropdown and show each kind of ad. A choice is
 * written to the key-value store under the keys that MoPubAdManager reads whenever it needs a
 * unit, so the two classes meet only in the store and the next request or show uses the new units.
 * The show methods go through IAds and do nothing when no ad service was injected.
 */
#include "services/ads/MoPubTestManager.h"

#include "services/ads/IAds.h"
#include "services/ads/MoPubAdManager.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/storage/IKeyValueStore.h"

namespace Orvex::Core::Ads {

std::string MoPubTestManager::BannerKey(const engine::IKeyValueStore& store)
{
    return store.GetString(MoPubAdManager::TestBannerKey);
}

std::string MoPubTestManager::InterstitialKey(const engine::IKeyValueStore& store)
{
    return store.GetString(MoPubAdManager::TestInterstitialKey);
}

std::string MoPubTestManager::RewardKey(const engine::IKeyValueStore& store)
{
    return store.GetString(MoPubAdManager::TestRewardKey);
}

void MoPubTestManager::Inject(engine::Injector& injector)
{
    injector.Get(m_ads);
    injector.Get(m_store);
}

void MoPubTestManager::Awake()
{
    // Keeps the object, and with it the dropdown's choices, across scene changes.
    engine::Engine::Current().KeepAlive(GetSceneObject());
    InitializeMediationList();
}

void MoPubTestManager::OnEnable()
{
    // The returned handle is kept because OnDisable() needs it to remove this very listener;
    // otherwise each new enable would add another.
    if (m_dropDown) m_valueChanged = m_dropDown->OnValueChanged().AddListener([this](int index) { OnDropDownValueChanged(index); });
}

void MoPubTestManager::OnDisable()
{
    if (m_dropDown) m_dropDown->OnValueChanged().RemoveListener(m_valueChanged);
}

void MoPubTestManager::ShowBanner()
{
    if (m_ads) m_ads->DisplayBanner();
}

void MoPubTestManager::ShowInterstitial()
{
    if (m_ads) m_ads->ShowInterstitial("debug_menu");
}

void MoPubTestManager::ShowRewarded()
{
    if (m_ads) m_ads->TryShowRewardedVideo(nullptr, nullptr, nullptr, nullptr, "debug_menu");
}

void MoPubTestManager::OnDropDownValueChanged(int index)
{
    // The negative test must come before the cast, which would turn -1 into a huge position. A
    // missing store is reported with the same message.
    if (index < 0 || static_cast<std::size_t>(index) >= m_mediations.size() || !m_store) {
        engine::Log::Error("ERROR: MoPubTestManager: OnDropDownValueChanged(): no test set {} to choose", index);
        return;
    }
    const MediationData& chosen = m_mediations[static_cast<std::size_t>(index)];
    // All three units are overwritten together, so a set is never mixed with the one before. An
    // empty key makes the manager fall back to the configured unit.
    m_store->SetString(MoPubAdManager::TestBannerKey, chosen.BannerKey());
    m_store->SetString(MoPubAdManager::TestInterstitialKey, chosen.InterKey());
    m_store->SetString(MoPubAdManager::TestRewardKey, chosen.RewardKey());
}

void MoPubTestManager::InitializeMediationList()
{
    if (!m_dropDown) return;
    std::vector<std::string> names;
    // Names go in list order because OnDropDownValueChanged() uses the option's index directly as
    // a position in m_mediations.
    for (const MediationData& mediation : m_mediations) names.push_back(mediation.Name());
    m_dropDown->AddOptions(names);
}

const engine::FieldTable<MoPubTestManager>& MoPubTestManager::Fields()
{
    static const auto table = engine::FieldTable<MoPubTestManager>{}
                                  .Add("m_dropDown", &MoPubTestManager::m_dropDown)
                                  .Add("m_mediations", &MoPubTestManager::m_mediations);
    return table;
}

} // namespace Orvex::Core::Ads
