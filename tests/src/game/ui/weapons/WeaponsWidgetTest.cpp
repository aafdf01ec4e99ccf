/*
 * Drives the shipped weapon row through whole choices: offers go in, a button is clicked, a video
 * runs where one is needed, and then the signal, the event, the recorded slots and the analytics
 * are compared. Open comes first, since it binds the services, gives the player two sets and
 * starts recording selections. Show puts offers on the level and shows the row, and can be
 * repeated for another round. Row and the test share one profile, so a test changes the inventory
 * or level there and shows the row again to see the effect.
 */
#include "WeaponChoiceFixture.h"

#include "game/ui/weapons/AnimationSelectRandomItem.h"
#include "game/ui/weapons/TutorFingerTap.h"
#include "game/ui/weapons/WeaponSelectButton.h"
#include "game/ui/weapons/WeaponsWidget.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace Game::testing {
namespace {

using UI::WeaponSelectButton;
using UI::WeaponsWidget;

// These ids have to exist in the shipped catalogue, because the row's icons come from there; the
// fixture's own four sets use other ids.
constexpr const char* Sword = "WeaponSetShopItemConfig_Sword";
constexpr const char* SwordShield = "WeaponSetShopItemConfig_SwordShield";
constexpr const char* TwoSwords = "WeaponSetShopItemConfig_TwoSwords";

// The offer names a slot and not a set, so what it shows depends on what the player wears there,
// and an empty slot gives a hidden button. A lower order comes earlier in the row, whatever the
// order in the list.
LevelWeaponSetItem Slot(int slot, int order, bool isAd = false)
{
    LevelWeaponSetItem offer;
    offer.WeaponSlotIndex = slot;
    offer.Order = order;
    offer.IsAd = isAd;
    return offer;
}

// The shipped weapon row over the shipped catalogue: the player wears the sword in slot 0 and
// the sword with shield in slot 1, as a new player does.
class WeaponsWidgetTest : public WeaponChoiceFixture {
protected:
    void Open(const nlohmann::ordered_json& gameConfigFields = nlohmann::ordered_json::object())
    {
        // The catalogue is replaced before Start, which binds the rewards manager and reads the
        // tips. Sets can be owned after Start and not before, since that is where user is
        // resolved.
        UseShippedCatalogue();
        Start(gameConfigFields);
        OwnSet(Sword, 0);
        // The shield set goes in last: tests that remove the last inventory item mean to empty
        // slot 1 and leave the sword in slot 0.
        OwnSet(SwordShield, 1);
        gameData->Data().IsFirstEnter = false;
        // A missing item or id is recorded as "none", so an empty selection shows up as a failed
        // comparison and not as a null access in the callback.
        bus->Subscribe<std::shared_ptr<WeaponSetItem>>("OnSelected", [this](const std::shared_ptr<WeaponSetItem>& item) {
            selected.push_back(item && item->Id() ? *item->Id() : "none");
        });

        auto& assets = engine.Extension<engine::AssetStore>();
        auto handle = assets.Load<engine::Template>("UI/Weapons/WeaponsWidget");
        // The template loads over frames. If it is not there when the limit is reached, the assert
        // below stops Open before a null result is used.
        engine.StepUntil([&] { return handle.IsDone(); }, 5);
        ASSERT_NE(handle.Result(), nullptr);
        engine::SceneObject* row = handle.Result()->Instantiate(models.container);
        widget = row->GetComponent<WeaponsWidget>();
        ASSERT_NE(widget, nullptr);
        // The event passes the set's config while the signal passes the owned item, so the two are
        // recorded apart and a test can see that both fired once.
        widget->EventWeaponSelected.Add([this](const WeaponSetShopItemConfig& config) { equipped.push_back(config.Id); });
    }

    void OwnSet(const std::string& id, int slot)
    {
        auto item = std::make_shared<WeaponSetItem>();
        item->SetId(id);
        item->SetValue(1.0);
        item->SlotIndex = slot;
        user->AddItem(item, false, false);
    }

    void Show(std::vector<LevelWeaponSetItem> offers)
    {
        // Level() also makes its level the current one on first use, so the offers are in place
        // before the row is shown.
        Level().LevelWeaponSetItems() = std::move(offers);
        widget->ShowWidget(nullptr, true);
        engine.StepFrames(2); // the icons load
    }

    // The index counts offers in their order with hidden buttons included, so it can differ from
    // the position in Row, which leaves those out.
    WeaponSelectButton& Button(int index) { return *widget->WeaponSelectButtons().at(index).Get(); }

    // What each button in view shows: the picture on its icon, and "(video)" for a locked offer.
    std::vector<std::string> Row()
    {
        std::vector<std::string> shown;
        for (const auto& ref : widget->WeaponSelectButtons()) {
            const WeaponSelectButton* button = ref.Get();
            if (!button->GetSceneObject().ActiveSelf()) continue;
            const engine::Transform* content = button->GetTransform().Find("Content");
            const bool video = content->Find("AdBadge")->GetSceneObject().ActiveSelf();
            // A locked offer has its picture on a second image, so the badge decides which of the
            // two is read.
            const auto* icon = content->Find(video ? "IconAd" : "Icon")->GetComponent<engine::Image>();
            const auto& sprite = icon->GetSprite();
            shown.push_back((sprite ? sprite->name : "blank") + (video ? " (video)" : ""));
        }
        return shown;
    }

    // The result tells whether the button took the click; a button that is switched off gives
    // false.
    bool Click(int index) { return Button(index).Button()->Click(); }

    std::string FingerState() { return std::string(widget->GetTransform().Find("TutorFinger")->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).name); }

    WeaponsWidget* widget = nullptr;
    std::vector<std::string> selected;
    std::vector<std::string> equipped;
};

TEST_F(WeaponsWidgetTest, TheRowShowsTheOffersInOrderAndHidesEmptySlotsAndDuplicatesOfAFixedSet)
{
    Open();
    LevelWeaponSetItem fixed;
    fixed.IsSpecific = true;
    fixed.WeaponSetShopItemConfig = Read<WeaponSetShopItemConfig>(
        {{"$type", "Game.WeaponSetShopItemConfig, Pinfray"}, {"Id", SwordShield}, {"Icon", {{"asset", rewards->GetItemIconSprite(SwordShield)->Id()}}}});
    fixed.Order = 2;
    // By order the offers are slot 0, slot 1 and the fixed set. Slot 1 wears the same shield set
    // as the fixed offer, so the middle button gives way and the third one stays.
    Show({Slot(1, 1), fixed, Slot(0, 0)});
    EXPECT_THAT(Row(), ElementsAre("icon_sword", "icon_sword_shield")) << "slot 1 wears the fixed set: its button hides";
    EXPECT_FALSE(Button(1).GetSceneObject().ActiveSelf());

    // With one set worn, slot 1 is empty: its video offer is not in view, so the row is no
    // video offer and the finger goes to the first free button the player can see.
    user->Data().Items().erase(user->Data().Items().end() - 1);
    Show({Slot(1, 0), Slot(0, 1), Slot(1, 2, true)});
    EXPECT_THAT(Row(), ElementsAre("icon_sword"));
    EXPECT_THAT(analytics.Lines("offer_"), IsEmpty());
    // Button(0) belongs to the empty slot 1 and Button(1) to the sword, so the finger has to stand
    // on the second button although it is the first one in view.
    EXPECT_LT(glm::distance(widget->GetTransform().Find("TutorFinger")->Position(), Button(1).IconImage()->GetTransform().Position()), 1e-3f);
}

TEST_F(WeaponsWidgetTest, AFreePickEquipsOnceAndReportsTheSkipOfTheVideoOffer)
{
    Open();
    Show({Slot(0, 0), Slot(1, 1, true)});
    EXPECT_THAT(Row(), ElementsAre("icon_sword", "icon_sword_shield (video)"));
    EXPECT_THAT(analytics.Lines("offer_"), ElementsAre("offer_show_popup {popup_name: get_uberweapon}"));
    EXPECT_EQ(analytics.sent.back().type, Orvex::Core::Analytics::AnalyticsType::Default);
    EXPECT_TRUE(analytics.sent.back().trackDefaultParams);

    EXPECT_TRUE(Click(0));
    EXPECT_FALSE(Click(1)) << "every button is off while the pick is handled";
    // Switching the button on by hand takes the click past the disabled state, so the row itself
    // has to refuse a second pick.
    widget->WeaponSelectButtons()[1].Get()->SetInteractable(true);
    Click(1);
    EXPECT_THAT(selected, ElementsAre(Sword));
    EXPECT_THAT(equipped, ElementsAre(Sword));
    EXPECT_THAT(gameData->SelectedWeaponSlotIndexes, ElementsAre(0));
    EXPECT_THAT(analytics.Lines("offer_"), ElementsAre("offer_show_popup {popup_name: get_uberweapon}", "offer_skip_popup {popup_name: get_uberweapon}"));
    EXPECT_THAT(ads.placements, IsEmpty());
}

TEST_F(WeaponsWidgetTest, AVideoOfferEquipsOnlyWhenPaidAndAFailedOrClosedVideoOpensTheRowAgain)
{
    Open();
    Show({Slot(0, 0), Slot(1, 1, true)});
    for (const char* outcome : {"fail", "close"}) {
        EXPECT_TRUE(Click(1));
        EXPECT_FALSE(Click(0)) << outcome << ": a second button does nothing while the video runs";
        // Fail raises the error callback without a close, so the row has to open again on the
        // error alone.
        if (std::string(outcome) == "fail") ads.Fail();
        else ads.Close();
        EXPECT_TRUE(Button(0).IsInteractable()) << outcome;
        EXPECT_THAT(selected, IsEmpty()) << outcome;
    }
    EXPECT_TRUE(Click(1));
    // Pay reports the reward and then the close. The same close opened the row again in the loop
    // above; here the reward came before it, so the row must stay shut.
    ads.Pay();
    EXPECT_THAT(selected, ElementsAre(SwordShield));
    EXPECT_FALSE(Click(0)) << "the close of a paid video leaves the row shut";
    EXPECT_THAT(selected, ElementsAre(SwordShield));
    EXPECT_THAT(ads.placements, ElementsAre("get_uberweapon", "get_uberweapon", "get_uberweapon"));
    // Accepting is logged when the video is asked for and not when it is paid: three clicks give
    // three accept lines, though one video was paid. The offer itself is logged once, as the row
    // was shown once.
    EXPECT_THAT(analytics.Lines("offer_"), ElementsAre("offer_show_popup {popup_name: get_uberweapon}", "offer_accept_popup {popup_name: get_uberweapon}",
                                                "offer_accept_popup {popup_name: get_uberweapon}", "offer_accept_popup {popup_name: get_uberweapon}"));
}

TEST_F(WeaponsWidgetTest, WithPreviewsAdTheOfferTakenEarlierInTheLevelIsBehindAVideoUntilTheLevelStartsAgain)
{
    // With this logic IsAd does not lock an offer. The lock comes from the slots picked earlier in
    // the level, which the game data keeps in SelectedWeaponSlotIndexes.
    Open({{"m_weaponSelectLogic", 1}});
    Show({Slot(0, 0, true), Slot(1, 1)});
    EXPECT_THAT(Row(), ElementsAre("icon_sword", "icon_sword_shield")) << "the flag is not what locks here";
    Click(1);
    EXPECT_THAT(gameData->SelectedWeaponSlotIndexes, ElementsAre(1));

    // In the second sub-level the pick of slot 1 is still on record, so that offer is now locked,
    // while slot 0 stays free in spite of its flag.
    user->Data().CurrentSubLevel.SetValue(1);
    Show({Slot(0, 0, true), Slot(1, 1)});
    EXPECT_THAT(Row(), ElementsAre("icon_sword", "icon_sword_shield (video)"));

    // A replay of the level from its first sub-level forgets the picks.
    user->Data().CurrentSubLevel.SetValue(0);
    Show({Slot(0, 0, true), Slot(1, 1)});
    EXPECT_THAT(Row(), ElementsAre("icon_sword", "icon_sword_shield"));
    EXPECT_THAT(gameData->SelectedWeaponSlotIndexes, IsEmpty());
}

TEST_F(WeaponsWidgetTest, ARandomOfferEquipsTheSetItShowed)
{
    Open({{"m_wayChoosingWeapons", 1}});
    user->Data().Items().pop_back(); // one slot in this variant
    // Slot 1 is empty now, so its offer gets a drawn set in place of a worn one. The draw can give
    // the shield set or the two swords, and the checks below follow whichever came.
    Show({Slot(0, 0), Slot(1, 1)});
    engine.StepFrames(30);
    const auto offer = Button(1).LevelWeaponSetItem();
    ASSERT_NE(offer->RandomItem, nullptr);
    const std::string drawn = offer->RandomItem->Id;
    EXPECT_NE(drawn, Sword) << "the worn set is already in the row";
    // The drawn picture stands on IconAd even though the offer is free: the click below equips the
    // set without a video being paid.
    EXPECT_EQ(Button(1).GetTransform().Find("Content/IconAd")->GetComponent<engine::Image>()->GetSprite()->name,
        drawn == SwordShield ? "icon_sword_shield" : "icon_two_swords");
    EXPECT_EQ(Button(1).GetTransform().Find("Content")->GetComponentsInChildren<UI::AnimationSelectRandomItem>(true).size(), 0u)
        << "the one-window flicker has ended and removed itself";

    Click(1);
    EXPECT_THAT(selected, ElementsAre(drawn));
}

TEST_F(WeaponsWidgetTest, TheRouletteRunsPastTheDrawnSetSettlesOnItAndRemovesItself)
{
    // The second setting picks the roulette over the one-window flicker. The presentation object
    // holds both pictures and shows the one for the chosen style.
    Open({{"m_wayChoosingWeapons", 1}, {"m_randomSelectingWeapons", 1}});
    user->Data().Items().pop_back();
    Show({Slot(0, 0), Slot(1, 1)});
    const engine::Transform* content = Button(1).GetTransform().Find("Content");
    const engine::Transform* presentation = content->Find("AnimationSelectRandomItem");
    ASSERT_NE(presentation, nullptr);
    const engine::Transform* strip = presentation->Find("Roulette");
    EXPECT_TRUE(strip->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(presentation->Find("Window")->GetSceneObject().ActiveSelf()) << "the one-window picture is for the other style";

    // Elapsed also counts the frames spent in Open and Show, so this time and the bounds further
    // down are not measured from the start of the roulette.
    engine.StepUntil([&] { return engine.Time().Elapsed() >= 1.5; }, 200);
    EXPECT_NEAR(strip->LocalPosition().y, -150.0f, 5.0f);
    const std::string drawn = Button(1).LevelWeaponSetItem()->RandomItem->Id;
    EXPECT_EQ(strip->Find("Current")->GetComponent<engine::Image>()->GetSprite()->name,
        drawn == SwordShield ? "icon_sword_shield" : "icon_two_swords");

    // The search starts from content on each step, because presentation and strip belong to the
    // object that removes itself and must not be used after that. If it stays, the wait ends at
    // its limit and the upper time bound fails.
    engine.StepUntil([&] { return content->Find("AnimationSelectRandomItem") == nullptr; }, 60);
    EXPECT_GE(engine.Time().Elapsed(), 2.2);
    EXPECT_LT(engine.Time().Elapsed(), 2.4);
}

TEST_F(WeaponsWidgetTest, OnTheFirstLevelTheFingerPointsAtTheFirstFreeButtonUntilAPick)
{
    Open();
    Show({Slot(0, 0, true), Slot(1, 1)});
    EXPECT_EQ(FingerState(), "tapping");
    // Button(0) is a video offer, so the finger passes it over and stands on the free one.
    EXPECT_LT(glm::distance(widget->GetTransform().Find("TutorFinger")->Position(), Button(1).IconImage()->GetTransform().Position()), 1e-3f);
    Click(1);
    // The click alone does not change the animator's state; a frame has to pass before the state
    // is read.
    engine.Step();
    EXPECT_EQ(FingerState(), "hidden");

    user->Data().CurrentLevelIndex.SetValue(1);
    Show({Slot(0, 0), Slot(1, 1)});
    EXPECT_EQ(FingerState(), "hidden") << "later levels have no finger";
}

} // namespace
} // namespace Game::testing
