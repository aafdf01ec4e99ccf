/*
 * Runs the row in which the player picks a weapon set for the coming sub-level. ShowWidget copies
 * the level's offers, sorts them into slots, sets up one button per slot and connects its click. A
 * click goes to OnWeaponSelectButtonClicked, which equips the set directly or after a rewarded
 * video, and EquipWeapon announces the result. Slot indexes of past choices are kept in the game
 * data model, where GetIsAd can use them to decide which slots now need a video.
 */
#include "game/ui/weapons/WeaponsWidget.h"

#include "features/shop/configs/AlbumItemsConfig.h"
#include "features/shop/configs/ShopItems.h"
#include "features/shop/configs/WeaponSetShopItemConfig.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/controllers/FightLevelInfo.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/installers/FightSignals.h"

#include "modules/model/user/User.h"
#include "modules/rewards/RewardsResourcesManager.h"
#include "services/ads/IAds.h"
#include "services/analytics/IAnalytics.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Game::UI {

const engine::FieldTable<WeaponsWidget>& WeaponsWidget::Fields()
{
    static const auto table = engine::FieldTable<WeaponsWidget>{Orvex::Core::UI::UiAnimatedWidget::Fields()}
                                  .Add("m_tutorFingerTap", &WeaponsWidget::m_tutorFingerTap)
                                  .Add("m_buttonsLayoutGroup", &WeaponsWidget::m_buttonsLayoutGroup)
                                  .Add("m_weaponSelectButtons", &WeaponsWidget::m_weaponSelectButtons)
                                  .Add("m_albumItemsConfig", &WeaponsWidget::m_albumItemsConfig)
                                  .Add("m_placement", &WeaponsWidget::m_placement);
    return table;
}

void WeaponsWidget::Inject(engine::Injector& injector)
{
    UiAnimatedWidget::Inject(injector);
    injector.Get(m_user);
    injector.Get(m_gameDataModel);
    injector.Get(m_analytics);
    injector.Get(m_ads);
    injector.Get(m_gameConfig);
    injector.Get(m_rewardsResourcesManager);
    injector.Get(m_signalBus);
}

void WeaponsWidget::ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate)
{
    UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    // For another kind of level the method stops here and leaves the row as it was.
    auto* level = dynamic_cast<FightLevelInfo*>(m_gameDataModel->AbstractCustomLevelInfo.Get());
    if (!level) return;
    m_fightLevelInfo = level;
    m_isWeaponSelected = false;

    // One entry per won sub-level of this level: a replay from the first sub-level starts afresh.
    std::vector<int>& taken = m_gameDataModel->SelectedWeaponSlotIndexes;
    const int subLevel = m_user->Data().CurrentSubLevel.Value();
    // At sub-level 2 there should be two entries, for sub-levels 0 and 1, so {0, 1, 2} is cut to
    // {0, 1}.
    if (subLevel <= 0) taken.clear();
    else if (static_cast<int>(taken.size()) > subLevel) taken.resize(subLevel);

    // Releases the click connections of the previous show before new ones are made, and hides the
    // buttons that may get no offer this time.
    HideButtons(true);

    m_levelWeaponSetItems.clear();
    for (const LevelWeaponSetItem& offer : level->LevelWeaponSetItems()) m_levelWeaponSetItems.push_back(std::make_shared<LevelWeaponSetItem>(offer));
    // A position in this list is the slot index that gets remembered, so it must come out the same
    // at the next show. The stable sort keeps offers of equal Order in their given sequence:
    // orders 2, 1, 1 become the second, third and first offer.
    std::stable_sort(m_levelWeaponSetItems.begin(), m_levelWeaponSetItems.end(),
        [](const Offer& a, const Offer& b) { return a->Order < b->Order; });
    const std::size_t count = std::min(m_levelWeaponSetItems.size(), m_weaponSelectButtons.size());

    std::set<std::string> fixedSets;
    // Gathered before the loop, because a fixed offer may stand later in the row than a drawn one
    // that gives the same set.
    for (const Offer& offer : m_levelWeaponSetItems)
        if (offer->IsSpecific && offer->WeaponSetShopItemConfig) fixedSets.insert(offer->WeaponSetShopItemConfig->Id);

    m_hasAd = false;
    WeaponSelectButton* tutorialTarget = nullptr;
    const bool firstLevel = m_user->Data().CurrentLevelIndex.Value() == 0;
    bool anyRandom = false;
    for (std::size_t i = 0; i < count; ++i) {
        WeaponSelectButton* button = m_weaponSelectButtons[i].Get();
        if (!button) continue;
        const Offer& offer = m_levelWeaponSetItems[i];
        m_buttonClicks.push_back(button->EventWeaponClicked.Connect(*this, [this](WeaponSelectButton& clicked) { OnWeaponSelectButtonClicked(clicked); }));
        const bool isAd = GetIsAd(offer);
        // Set before Setup, which reads it. An offer marked IsAd is not random, but one that needs
        // a video just because its slot was taken keeps its random flag.
        button->SetUseRandom(offer->IsAd ? false : offer->UseRandomAnimation);
        anyRandom = anyRandom || button->UseRandom();
        if (!button->Setup(offer, isAd, fixedSets)) {
            button->SetActive(false);
            continue;
        }
        button->SetActive(true);
        button->ShowWidget(nullptr, false);
        // A choice made in the previous show left the buttons switched off.
        button->SetInteractable(true);
        // Only offers the player can see and press count: a hidden one neither takes the finger
        // nor makes the row one with a video offer.
        if (firstLevel && !tutorialTarget && !isAd) tutorialTarget = button;
        if (isAd) m_hasAd = true;
    }
    // Done after the loop because one random offer locks the whole row, including buttons set up
    // before it was met.
    for (const auto& button : m_weaponSelectButtons)
        if (WeaponSelectButton* live = button.Get()) live->SetIsLocked(anyRandom);

    // Laid out at once because the finger reads a button's position just below, which would
    // otherwise still be the one from before the row changed.
    if (engine::LayoutGroup* group = m_buttonsLayoutGroup.Get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&group->GetTransform())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);

    if (TutorFingerTap* finger = m_tutorFingerTap.Get(); finger && tutorialTarget) {
        const engine::Image* icon = tutorialTarget->IconImage();
        finger->Show(icon ? icon->GetTransform().Position() : tutorialTarget->GetTransform().Position());
    }
    if (m_hasAd) SendOfferEvent("offer_show_popup");
}

void WeaponsWidget::HideWidget(bool immediate)
{
    UiAnimatedWidget::HideWidget(immediate);
    HideButtons(immediate);
}

void WeaponsWidget::HideButtons(bool immediate)
{
    for (engine::Connection& click : m_buttonClicks) click.Release();
    m_buttonClicks.clear();
    for (const auto& button : m_weaponSelectButtons) {
        WeaponSelectButton* live = button.Get();
        if (!live) continue;
        live->HideWidget(immediate);
        // Hidden at once on a new show; a plain hide leaves the object to its animation.
        if (immediate) live->SetActive(false);
    }
}

// Under PreviewsAd a slot needs a video once it has been taken: with {0} remembered, slot 0 needs
// one and slot 1 does not. The answer can change after EquipWeapon records the slot, so it has to
// be asked before.
bool WeaponsWidget::GetIsAd(const Offer& offer) const
{
    if (m_gameConfig->WeaponSelectLogic() == GameConfig::EWeaponSelectLogic::PreviewsAd) {
        const std::vector<int>& taken = m_gameDataModel->SelectedWeaponSlotIndexes;
        return std::find(taken.begin(), taken.end(), IndexOf(offer)) != taken.end();
    }
    return offer->IsAd;
}

int WeaponsWidget::IndexOf(const Offer& offer) const
{
    // Compares the shared pointers, not the contents. ShowWidget makes new copies, so an offer
    // left from an earlier show is not found.
    const auto found = std::find(m_levelWeaponSetItems.begin(), m_levelWeaponSetItems.end(), offer);
    return found == m_levelWeaponSetItems.end() ? -1 : static_cast<int>(found - m_levelWeaponSetItems.begin());
}

void WeaponsWidget::OnWeaponSelectButtonClicked(WeaponSelectButton& button)
{
    // Blocks further clicks until the choice is reopened or the widget is shown again, so one show
    // cannot equip two sets.
    if (m_isWeaponSelected) return;
    const Offer offer = button.LevelWeaponSetItem();
    if (!offer || IndexOf(offer) < 0) return;
    m_isWeaponSelected = true;
    SetButtonsInteractable(false);

    if (!GetIsAd(offer)) {
        EquipWeapon(offer);
        // Reported when the player picks a free offer although the row also held a video one.
        if (m_hasAd) SendOfferEvent("offer_skip_popup");
        return;
    }
    SendOfferEvent("offer_accept_popup");
    const engine::Ref<WeaponsWidget> self(this);
    // A paid video also reports its close; that close must not open the row again.
    auto paid = std::make_shared<bool>(false);
    // Undoes the lock when the video ends without a reward. The paid flag does its job when the
    // reward callback runs before the close one. The widget is held by a weak reference, as it may
    // be gone by then.
    const auto reopen = [self, paid] {
        WeaponsWidget* live = self.Get();
        if (!live || *paid) return;
        live->SetButtonsInteractable(true);
        live->m_isWeaponSelected = false;
    };
    m_ads->TryShowRewardedVideo(
        reopen, nullptr,
        [self, paid, offer] {
            *paid = true;
            if (WeaponsWidget* live = self.Get()) live->EquipWeapon(offer);
        },
        [reopen](const std::string&) { reopen(); }, m_placement);
}

void WeaponsWidget::EquipWeapon(const Offer& offer)
{
    // Recorded at the moment of equipping, so a video that was not paid leaves no entry.
    m_gameDataModel->SelectedWeaponSlotIndexes.push_back(IndexOf(offer));
    const WeaponSetShopItemConfig* config = offer->GetConfig(
        *m_user, *m_rewardsResourcesManager, m_albumItemsConfig.get(), *m_gameConfig, false, *m_gameDataModel);
    if (!config) {
        engine::Log::Error("ERROR: WeaponsWidget: EquipWeapon(): {} gives no weapon set", offer->ToString());
        return;
    }
    // The cast gives null when the reward is not a WeaponSetItem, and the signal then carries that
    // null. Listeners of the signal run before those of EventWeaponSelected.
    m_signalBus->Fire(FightSignals::OnSelected, std::dynamic_pointer_cast<WeaponSetItem>(config->GetRewardItem()));
    if (TutorFingerTap* finger = m_tutorFingerTap.Get()) finger->Hide();
    EventWeaponSelected.Raise(*config);
}

void WeaponsWidget::SetButtonsInteractable(bool interactable)
{
    for (const auto& button : m_weaponSelectButtons)
        if (WeaponSelectButton* live = button.Get()) live->SetInteractable(interactable);
}

void WeaponsWidget::SendOfferEvent(const char* eventName)
{
    m_analytics->CustomEvent(eventName, {{"popup_name", m_placement}});
}

} // namespace Game::UI
