#pragma once

#include "game/flow/controllers/LevelWeaponSetItem.h"
#include "game/ui/weapons/TutorFingerTap.h"
#include "game/ui/weapons/WeaponSelectButton.h"

#include "framework/ui/widgets/UiAnimatedWidget.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/LayoutGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SignalBus;
}
namespace Orvex::Core::Ads {
class IAds;
}
namespace Orvex::Core::Analytics {
class IAnalytics;
}

namespace Game {
class FightLevelInfo;
}

namespace Game::UI {

// The row of weapon-set offers the fight HUD opens before the player poses. A pick equips the
// set on the player through "OnSelected"; an offer behind a video is equipped only once the
// video has paid out. One pick is handled at a time.
class WeaponsWidget : public Orvex::Core::UI::UiAnimatedWidget {
public:
    static constexpr const char* DefaultPlacement = "get_uberweapon";

    // After the set was equipped.
    engine::Event<const Game::WeaponSetShopItemConfig&> EventWeaponSelected;

    static const engine::FieldTable<WeaponsWidget>& Fields();

    void Inject(engine::Injector& injector) override;

    void ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate) override;
    void HideWidget(bool immediate) override;

    const std::vector<engine::Ref<WeaponSelectButton>>& WeaponSelectButtons() const { return m_weaponSelectButtons; }

private:
    using Offer = std::shared_ptr<Game::LevelWeaponSetItem>;

    void HideButtons(bool immediate);
    bool GetIsAd(const Offer& offer) const;
    int IndexOf(const Offer& offer) const;
    void OnWeaponSelectButtonClicked(WeaponSelectButton& button);
    void EquipWeapon(const Offer& offer);
    void SetButtonsInteractable(bool interactable);
    void SendOfferEvent(const char* eventName);

    engine::Ref<TutorFingerTap> m_tutorFingerTap;
    engine::Ref<engine::LayoutGroup> m_buttonsLayoutGroup;
    std::vector<engine::Ref<WeaponSelectButton>> m_weaponSelectButtons;
    std::shared_ptr<Orvex::Modules::Shop::Configs::AlbumItemsConfig> m_albumItemsConfig;
    bool m_isWeaponSelected = false;
    bool m_hasAd = false;
    // Copies of the level's offers in row order, shared with the buttons, so a random draw a
    // button made is the one equipped.
    std::vector<Offer> m_levelWeaponSetItems;
    std::string m_placement = DefaultPlacement;
    engine::Ref<FightLevelInfo> m_fightLevelInfo;
    std::vector<engine::Connection> m_buttonClicks;

    ::Modules::Core::Modules::Scripts::Model::User::User* m_user = nullptr;
    ::Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* m_gameDataModel = nullptr;
    Orvex::Core::Analytics::IAnalytics* m_analytics = nullptr;
    Orvex::Core::Ads::IAds* m_ads = nullptr;
    GameConfig* m_gameConfig = nullptr;
    Orvex::Modules::Rewards::RewardsResourcesManager* m_rewardsResourcesManager = nullptr;
    engine::SignalBus* m_signalBus = nullptr;
};

} // namespace Game::UI
