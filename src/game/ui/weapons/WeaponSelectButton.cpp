/*
 * Turns one weapon-set offer into a button: it resolves the offer to a set, picks icon and
 * backgrounds, and may add a random presentation. The owner calls SetUseRandom, then Setup, then
 * ShowWidget, which starts passing clicks on through EventWeaponClicked. Pictures go through one
 * ImageSprites, so the last request for an image decides what it shows. The presentation's
 * template loads asynchronously, and a counter raised by Setup ties the result to the offer that
 * asked for it.
 */
#include "game/ui/weapons/WeaponSelectButton.h"

#include "features/shop/configs/AlbumItemsConfig.h"
#include "features/shop/configs/BonusEffectTips.h"
#include "features/shop/configs/WeaponSetShopItemConfig.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/data/GameDataModel.h"
#include "game/ui/weapons/AnimationSelectRandomItem.h"
#include "tools/EngineExtensions.h"

#include "framework/assets/AssetReferenceExtension.h"
#include "modules/model/user/User.h"
#include "modules/rewards/RewardsResourcesManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/RefCodec.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

#include <cstddef>
#include <utility>

namespace Game::UI {

using Orvex::TechArt::Tools::Extensions::EngineExtensions;
using Rarity = WeaponSetShopItemConfig::WeaponRarityType;
using BonusEffect = WeaponSetShopItemConfig::WeaponBonusEffect;

const engine::FieldTable<WeaponSelectButton>& WeaponSelectButton::Fields()
{
    // Starts from the base table, so the fields of ButtonWidget stay bound alongside the button's
    // own.
    static const auto table = engine::FieldTable<WeaponSelectButton>{ButtonWidget::Fields()}
                                  .Add("m_iconImage", &WeaponSelectButton::m_iconImage)
                                  .Add("m_iconAdImage", &WeaponSelectButton::m_iconAdImage)
                                  .Add("m_adGroupRectTransform", &WeaponSelectButton::m_adGroupRectTransform)
                                  .Add("m_bgImage", &WeaponSelectButton::m_bgImage)
                                  .Add("m_bg2Image", &WeaponSelectButton::m_bg2Image)
                                  .Add("m_bonusEffect", &WeaponSelectButton::m_bonusEffect)
                                  .Add("m_effects", &WeaponSelectButton::m_effects)
                                  .Add("m_defaultBgSprite", &WeaponSelectButton::m_defaultBgSprite)
                                  .Add("m_adBgSprite", &WeaponSelectButton::m_adBgSprite)
                                  .Add("m_albumItemsConfig", &WeaponSelectButton::m_albumItemsConfig)
                                  .Add("m_panelSelectRandomItem", &WeaponSelectButton::m_panelSelectRandomItem);
    return table;
}

void WeaponSelectButton::Inject(engine::Injector& injector)
{
    ButtonWidget::Inject(injector);
    injector.Get(m_user);
    injector.Get(m_rewardsResourcesManager);
    injector.Get(m_gameDataModel);
    injector.Get(m_gameConfig);
    injector.Get(m_bonusEffectTips);
    // Kept because the presentation is instantiated long after injection and needs the container
    // then.
    m_container = &injector.Container();
}

void WeaponSelectButton::Awake()
{
    ButtonWidget::Awake();
    // Loaded ahead, so the random presentation appears with the button.
    if (m_panelSelectRandomItem.IsValid())
        Orvex::Core::Assets::AssetRefLoadExtension::TryLoadOrCallback<engine::Template>(m_panelSelectRandomItem, nullptr);
}

void WeaponSelectButton::OnDestroy()
{
    // Gives back the template that Awake or ShowRandomPresentation loaded; the handle is invalid
    // if no load took place.
    if (m_panelSelectRandomItem.Handle().IsValid()) m_panelSelectRandomItem.Release(engine::Engine::Current().Extension<engine::AssetStore>());
    ButtonWidget::OnDestroy();
}

void WeaponSelectButton::ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate)
{
    ButtonWidget::ShowWidget(std::move(widgetData), immediate);
    // Dropping the earlier listener first keeps a second show without a hide between from raising
    // the event twice per click.
    RemoveListener(m_clickListener);
    m_clickListener = AddListener([this] { EventWeaponClicked.Raise(*this); });
}

void WeaponSelectButton::HideWidget(bool immediate)
{
    RemoveListener(m_clickListener);
    m_clickListener = 0;
    ButtonWidget::HideWidget(immediate);
}

// Reads m_useRandom, so SetUseRandom has to come first. A false return can come after pictures
// were already changed, and the caller is expected to hide the button.
bool WeaponSelectButton::Setup(Offer levelWeaponSetItem, bool isAd, const std::set<std::string>& ignored)
{
    // Raised before the early returns, so even an empty offer cancels a presentation still loading
    // for the previous one.
    ++m_setupCount;
    m_levelWeaponSetItem = std::move(levelWeaponSetItem);
    if (!m_levelWeaponSetItem) return false;
    SetShown(m_adGroupRectTransform.Get(), isAd);
    m_sprites.Show(m_bgImage.Get(), isAd ? m_adBgSprite : m_defaultBgSprite);
    SetShown(m_bg2Image.Get(), false);
    SetShown(m_iconImage.Get(), false);
    SetShown(m_iconAdImage.Get(), false);
    // Both icons were just hidden and one comes back. The result may be null if the template
    // leaves the part out, which SetShown and ImageSprites::Show both accept.
    engine::Image* icon = isAd ? m_iconAdImage.Get() : m_iconImage.Get();
    SetShown(icon, true);

    const WeaponSetShopItemConfig* config = m_levelWeaponSetItem->GetConfig(
        *m_user, *m_rewardsResourcesManager, m_albumItemsConfig.get(), *m_gameConfig, true, *m_gameDataModel);
    const bool isSpecific = m_levelWeaponSetItem->IsSpecific;
    // Fixed offers are exempt because their own ids are in the ignored set and they would reject
    // themselves. If a fixed offer and a drawn one both give set "A", the drawn one is turned
    // down.
    if (!config || (!isSpecific && ignored.contains(config->Id))) return false;
    m_sprites.Show(icon, config->Icon);

    const auto& tips = *m_bonusEffectTips;
    const bool randomVariant = m_gameConfig->WayChoosingWeapons() == GameConfig::EWayChoosingWeapons::Version_A;
    if (randomVariant && !m_gameDataModel->Data().IsFirstEnter) {
        if (m_useRandom && !isSpecific) {
            // The order matters for a video offer, where icon is m_iconAdImage itself: it is
            // hidden here and switched on again below. For other offers the set's icon moves from
            // m_iconImage to m_iconAdImage.
            SetShown(icon, false);
            SetShown(m_bg2Image.Get(), true);
            if (m_bonusEffect.Get()) EngineExtensions::SetActive(*m_bonusEffect.Get(), false);
            const auto rarity = static_cast<std::size_t>(config->Rarity());
            if (rarity < tips.IcoRandom().size()) m_sprites.Show(m_bg2Image.Get(), tips.IcoRandom()[rarity]);
            SetShown(m_iconAdImage.Get(), true);
            m_sprites.Show(m_iconAdImage.Get(), config->Icon);
        }
        // Reached for buttons without a random offer too; there the presentation keeps its
        // pictures hidden, since its Start checks UseRandom.
        ShowRandomPresentation(*config);
    }

    if (isSpecific && isAd) {
        if (engine::Image* badge = m_bonusEffect.Get()) {
            EngineExtensions::SetActive(*badge, true);
            m_sprites.Show(badge, tips.Specific());
        }
    } else if (!m_useRandom) {
        SetBonusEffect(*config);
    }

    // Every button ends with the badge hidden and the first backgrounds; the template decides
    // what of the effect icons stays in view.
    if (m_bonusEffect.Get()) EngineExtensions::SetActive(*m_bonusEffect.Get(), false);
    // These requests come last, so they replace the backgrounds chosen by rarity above, even if
    // those finish loading later.
    if (!tips.GameBackgroundSprites().empty()) m_sprites.Show(m_bgImage.Get(), tips.GameBackgroundSprites().front());
    if (!tips.IcoRandom().empty()) m_sprites.Show(m_bg2Image.Get(), tips.IcoRandom().front());
    return true;
}

// Maps the set's rarity to background and colour, and its effect to a plate and one or two icons.
// For BreaksShieldAndSword the plate is 1, and the first two images of m_effects take icons 0 and
// 1.
void WeaponSelectButton::SetBonusEffect(const Game::WeaponSetShopItemConfig& config)
{
    engine::Image* badge = m_bonusEffect.Get();
    if (!badge) return;
    const auto& tips = *m_bonusEffectTips;
    EngineExtensions::SetActive(*badge, false);
    // A negative value would turn into a huge size_t, so the single upper-bound check catches it
    // as well.
    const auto rarity = static_cast<std::size_t>(config.Rarity());
    if (rarity >= tips.GameBackgroundSprites().size()) return;

    m_sprites.Show(m_bgImage.Get(), tips.GameBackgroundSprites()[rarity]);
    EngineExtensions::SetActive(*badge, true);
    // Cleared before the new effect is applied: after an offer with two icons, one with a single
    // icon would otherwise keep the second in view.
    for (const auto& effect : m_effects) SetShown(effect.Get(), false);

    std::vector<std::size_t> icons;
    std::size_t plate = 0;
    switch (config.BonusEffect()) {
    case BonusEffect::Nothing: EngineExtensions::SetActive(*badge, false); return;
    case BonusEffect::BreaksShield: icons = {0}; break;
    case BonusEffect::BreaksSword: icons = {1}; break;
    case BonusEffect::BreaksShieldAndSword:
        icons = {0, 1};
        plate = 1;
        break;
    default:
        engine::Log::Error("ERROR: WeaponSelectButton: SetBonusEffect(): bonus effect {} of {} is out of range",
            static_cast<int>(config.BonusEffect()), config.Id);
        return;
    }
    // The lists of sizes, colours and icons come from the config and may differ in length, so each
    // index is checked against its own list.
    if (plate < tips.BonusEffectSizes().size()) m_sprites.Show(badge, tips.BonusEffectSizes()[plate]);
    if (rarity < tips.BonusEffectColors().size()) badge->SetColor(tips.BonusEffectColors()[rarity]);
    for (std::size_t i = 0; i < icons.size() && i < m_effects.size(); ++i) {
        engine::Image* effect = m_effects[i].Get();
        if (!effect || icons[i] >= tips.BonusEffect().size()) continue;
        SetShown(effect, true);
        m_sprites.Show(effect, tips.BonusEffect()[icons[i]]);
    }
}

void WeaponSelectButton::ShowRandomPresentation(const Game::WeaponSetShopItemConfig& config)
{
    engine::Transform& button = GetTransform();
    // The presentation is placed under the button's first child, so a button without children gets
    // none.
    if (!m_panelSelectRandomItem.IsValid() || button.ChildCount() == 0) return;
    const std::uint64_t setup = m_setupCount;
    const engine::Ref<WeaponSelectButton> self(this);
    const engine::Ref<engine::Transform> parent(button.GetChild(0));
    // Held as a bare pointer, so the config must outlive the load and the first frame of the
    // presentation, whose Start reads its icon.
    const Game::WeaponSetShopItemConfig* shown = &config;
    Orvex::Core::Assets::AssetRefLoadExtension::TryLoadOrCallback<engine::Template>(m_panelSelectRandomItem,
        [self, parent, setup, shown](const engine::AssetHandle<engine::Template>& loaded) {
            WeaponSelectButton* live = self.Get();
            // By now the button or its parent may be gone, or another Setup may have run: a load
            // begun at count 3 is dropped once the count is 4.
            if (!live || live->m_setupCount != setup || !parent.Get() || !loaded.Result()) return;
            engine::SceneObject* made = loaded.Result()->Instantiate(*live->m_container, parent.Get());
            auto* presentation = made ? made->GetComponent<AnimationSelectRandomItem>() : nullptr;
            if (presentation) presentation->SetupUseRandom(*live, *shown);
            else engine::Log::Error("ERROR: WeaponSelectButton: m_panelSelectRandomItem has no AnimationSelectRandomItem");
        });
}

} // namespace Game::UI
