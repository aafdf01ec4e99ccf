#pragma once

#include "game/flow/controllers/LevelWeaponSetItem.h"
#include "game/ui/ButtonWidget.h"
#include "game/ui/weapons/ImageSprites.h"

#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class DiContainer;
}
namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}
namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}
namespace Orvex::Modules::Rewards {
class RewardsResourcesManager;
}
namespace Orvex::Modules::Shop::Configs {
class AlbumItemsConfig;
}
namespace ProjectAssets::Scripts::Configs {
class BonusEffectTips;
}

namespace Game {
class GameConfig;
class WeaponSetShopItemConfig;
} // namespace Game

namespace Game::UI {

// One weapon-set offer of the choice row: the set's icon on a background by rarity, a video
// badge when the offer is behind a rewarded video, the set's bonus effect, and with the random
// variant a short random presentation.
class WeaponSelectButton : public ButtonWidget {
public:
    using Offer = std::shared_ptr<Game::LevelWeaponSetItem>;

    engine::Event<WeaponSelectButton&> EventWeaponClicked;

    static const engine::FieldTable<WeaponSelectButton>& Fields();

    void Inject(engine::Injector& injector) override;

    void ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate) override;
    void HideWidget(bool immediate) override;

    // False when the button has nothing to show: the slot is empty, or the set is already a
    // fixed offer of the row (`ignored` holds the fixed offers' set ids).
    bool Setup(Offer levelWeaponSetItem, bool isAd, const std::set<std::string>& ignored);

    const Offer& LevelWeaponSetItem() const { return m_levelWeaponSetItem; }
    bool UseRandom() const { return m_useRandom; }
    void SetUseRandom(bool value) { m_useRandom = value; }
    // Some offer of the row is presented randomly; the random presentation plays only then.
    bool IsLocked() const { return m_isLocked; }
    void SetIsLocked(bool value) { m_isLocked = value; }
    engine::Image* IconImage() const { return m_iconImage.Get(); }
    GameConfig* Config() const { return m_gameConfig; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetBonusEffect(const Game::WeaponSetShopItemConfig& config);
    void ShowRandomPresentation(const Game::WeaponSetShopItemConfig& config);

    engine::Ref<engine::Image> m_iconImage;
    engine::Ref<engine::Image> m_iconAdImage;
    engine::Ref<engine::RectTransform> m_adGroupRectTransform;
    engine::Ref<engine::Image> m_bgImage;
    engine::Ref<engine::Image> m_bg2Image;
    engine::Ref<engine::Image> m_bonusEffect;
    std::vector<engine::Ref<engine::Image>> m_effects;
    engine::AssetReference m_defaultBgSprite;
    engine::AssetReference m_adBgSprite;
    std::shared_ptr<Orvex::Modules::Shop::Configs::AlbumItemsConfig> m_albumItemsConfig;
    engine::AssetReference m_panelSelectRandomItem;

    ::Modules::Core::Modules::Scripts::Model::User::User* m_user = nullptr;
    Orvex::Modules::Rewards::RewardsResourcesManager* m_rewardsResourcesManager = nullptr;
    ::Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* m_gameDataModel = nullptr;
    GameConfig* m_gameConfig = nullptr;
    ProjectAssets::Scripts::Configs::BonusEffectTips* m_bonusEffectTips = nullptr;
    engine::DiContainer* m_container = nullptr;

    Offer m_levelWeaponSetItem;
    bool m_useRandom = false;
    bool m_isLocked = false;
    engine::ListenerId m_clickListener = 0;
    // A presentation still loading when the next Setup comes is not made.
    std::uint64_t m_setupCount = 0;
    ImageSprites m_sprites;
};

} // namespace Game::UI
