/*
 * Exercises the hand items, shield anchors, decoration and explosion of a fighter's mesh. A
 * skinned player enters a fight level, and a listener on its mesh counts the weapon event and
 * notes how many items hang in the hands at that moment. SetupWeapons may finish inside the call
 * or some frames later, depending on whether its templates are loaded, so the tests step the
 * engine before reading a first result. Two tests edit the stick figure's JSON in memory and dress
 * a separate bot from it.
 */
#include "FighterFixture.h"

#include "game/fighters/items/ShieldController.h"
#include "game/fighters/items/WeaponController.h"
#include "game/fighters/posing/HandIKDummy.h"
#include "game/fighters/posing/IKController.h"
#include "game/fighters/skins/ShapeMeshController.h"

#include "engine/assets/ContentFolder.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/ParticleSystem.h"

using namespace fighter_testing;
using Game::PersonMesh;
using Game::WeaponSet;

namespace {

// The ids keep their order in the set, and the tests rely on it: the shield is given second and is
// looked up as items[1].
WeaponSet SetOf(std::initializer_list<const char*> ids)
{
    WeaponSet set;
    for (const char* id : ids) set.HandItemAssetReferences().emplace_back(id);
    return set;
}

class PersonMeshTest : public FighterTest {
protected:
    PersonMeshTest()
    {
        EnterFightLevel();
        player = MakeSkinnedFighter<Game::Player>("Player", {0, 0, 0});
        mesh = player->GetPersonMesh();
        // The count is sampled inside the event, so an event raised before the items are attached
        // would show up as too small a number.
        mesh->EventWeaponInitialized.Add([this](PersonMesh&) {
            ++events;
            itemsAtEvent = mesh->PersonHandItems().size();
        });
    }

    Game::HandIKDummy* Hand(engine::AvatarIKGoal goal) const { return mesh->Controller()->FindHandDummy(goal); }

    Game::Player* player = nullptr;
    PersonMesh* mesh = nullptr;
    int events = 0;
    // Holds the figure of the latest event until another one overwrites it, so it means something
    // only together with the events counter.
    std::size_t itemsAtEvent = 0;
};

TEST_F(PersonMeshTest, EveryCallRaisesTheEventOnceWithAllItsItemsAttached)
{
    mesh->SetupWeapons(SetOf({SwordId, ShieldId}));
    EXPECT_EQ(events, 0) << "the templates load on a later frame";
    engine.StepFrames(3);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(itemsAtEvent, 2u);

    // No frame is stepped between this call and the checks. The count is 2 again and not 4, so the
    // earlier pair is replaced, not added to.
    mesh->SetupWeapons(SetOf({SwordId, ShieldId}));
    EXPECT_EQ(events, 2) << "loaded already: attached within the call";
    EXPECT_EQ(itemsAtEvent, 2u);

    mesh->SetupWeapons(WeaponSet{});
    EXPECT_EQ(events, 3) << "nothing to load";
    EXPECT_EQ(itemsAtEvent, 0u);
}

TEST_F(PersonMeshTest, ALateLoadOfAnEarlierCallIsIgnored)
{
    mesh->SetupWeapons(SetOf({SwordId, ShieldId}));
    // Comes before a frame has passed, while the sword and shield are still loading. An empty set
    // has nothing to wait for, so its event is raised at once and brings the counter to 1.
    mesh->SetupWeapons(WeaponSet{});
    EXPECT_EQ(events, 1);
    engine.StepFrames(5);
    EXPECT_EQ(events, 1) << "the first call's loads report to nobody";
    EXPECT_TRUE(mesh->PersonHandItems().empty());

    mesh->SetupWeapons(SetOf({AxeId}));
    mesh->SetupWeapons(SetOf({SwordId}));
    engine.StepFrames(5);
    EXPECT_EQ(events, 2) << "two calls in a row: the newest set, once";
    ASSERT_EQ(mesh->PersonHandItems().size(), 1u);
    // A single item would also be there if the axe had won, so the name is what proves that the
    // newer set was kept.
    EXPECT_EQ(mesh->PersonHandItems().front()->GetSceneObject().Name(), "Sword");
}

TEST_F(PersonMeshTest, OneWeaponGivesTheOtherHandItsGripAndAShieldHangsOnItsHandsShieldAnchor)
{
    mesh->SetupWeapons(SetOf({SwordId}));
    engine.StepFrames(3);
    auto* sword = dynamic_cast<Game::WeaponController*>(mesh->PersonHandItems().front().Get());
    ASSERT_NE(sword, nullptr);
    // The left hand's IK target becomes the grip point on the sword itself.
    EXPECT_EQ(Hand(engine::AvatarIKGoal::LeftHand)->AttachPoint(), sword->HandDummy());

    // The left hand still points at the first sword's grip here, so this call has to clear that
    // target as well as attach the new items.
    mesh->SetupWeapons(SetOf({SwordId, ShieldId}));
    engine.StepFrames(3);
    const auto& items = mesh->PersonHandItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->GetTransform().Parent()->GetSceneObject().Name(), "ShieldAnchorLeft");
    EXPECT_EQ(Hand(engine::AvatarIKGoal::LeftHand)->AttachPoint(), nullptr) << "two items free both hands";
}

TEST_F(PersonMeshTest, ALoneShieldLeavesBothHandsFree)
{
    // The sword goes first so that the left hand has a grip to lose. With the shield alone from
    // the start, a null attach point would not show that an old one is cleared.
    mesh->SetupWeapons(SetOf({SwordId}));
    engine.StepFrames(3);
    mesh->SetupWeapons(SetOf({ShieldId}));
    engine.StepFrames(3);
    ASSERT_EQ(mesh->PersonHandItems().size(), 1u);
    EXPECT_EQ(Hand(engine::AvatarIKGoal::LeftHand)->AttachPoint(), nullptr);
    EXPECT_EQ(Hand(engine::AvatarIKGoal::RightHand)->AttachPoint(), nullptr);
}

TEST_F(PersonMeshTest, AShieldWithoutAnAnchorForItsHandHangsLooseWithAnError)
{
    std::ifstream in(engine::ContentFolder::Default() / "fighters/StickFigure.json");
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(in);
    // Removes the second anchor, index 1, which is the hand number in the expected error. The edit
    // must come before the template is created from the document, and the file on disk is
    // untouched.
    for (auto& component : document["components"])
        if (component["$type"] == "Game.PersonMesh, Pinfray") component["m_shieldAnchors"].erase(1);
    std::string error;
    auto oneAnchor = engine::Template::Create(document, &engine.Extension<engine::AssetStore>().Catalogue(), error);
    ASSERT_TRUE(oneAnchor) << error;
    auto* bot = MakeFighter<Game::Enemy>("Bot", {3, 0, 0});
    bot->InstantiateMesh(*oneAnchor);

    bot->GetPersonMesh()->SetupWeapons(SetOf({SwordId, ShieldId}));
    engine.StepFrames(3);
    const auto& items = bot->GetPersonMesh()->PersonHandItems();
    // The shield stays in the item list although it could not be hung. Only its parent is missing.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "StickFigure has no shield anchor for hand 1"));
}

TEST_F(PersonMeshTest, AReleaseDropsTheDecorationOnceUntilTheSkinIsSetUpAgain)
{
    mesh->ReleaseMesh(false);
    ASSERT_EQ(mesh->GeneratedDecor().size(), 1u);
    // The address is kept because a second release that made a new piece of the same name would
    // pass a check by name or count.
    const engine::SceneObject* piece = mesh->GeneratedDecor().front().Get();
    EXPECT_EQ(piece->Name(), "Sash_generated_mesh");
    EXPECT_EQ(engine::Layers::LayerToName(piece->Layer()), "Voxel");
    mesh->ReleaseMesh(false);
    EXPECT_EQ(mesh->GeneratedDecor().front().Get(), piece) << "released already";

    // Setting the skin up again empties the list and lets the next release drop decoration once
    // more.
    mesh->ReInit();
    EXPECT_TRUE(mesh->GeneratedDecor().empty());
    mesh->ReleaseMesh(false);
    EXPECT_EQ(mesh->GeneratedDecor().size(), 1u);
}

TEST_F(PersonMeshTest, AnExplosionWithoutABurstColoursNothingAndStillPlays)
{
    std::ifstream in(engine::ContentFolder::Default() / "fighters/StickFigure.json");
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(in);
    // With the burst list empty there is no particle count to take from it. The release must still
    // play the effect, which then holds 0 particles.
    for (auto& child : document["children"])
        if (child["name"] == "Explosion") child["components"][0]["m_Bursts"] = nlohmann::ordered_json::array();
    std::string error;
    auto quiet = engine::Template::Create(document, &engine.Extension<engine::AssetStore>().Catalogue(), error);
    ASSERT_TRUE(quiet) << error;
    auto* bot = MakeFighter<Game::Enemy>("Bot", {3, 0, 0});
    bot->Init(nullptr);
    bot->InstantiateMesh(*quiet);
    Game::ShapeMeshController* shape = bot->GetPersonMesh()->ShapeMeshController();
    bot->GetPersonMesh()->ReleaseMesh(true);
    ASSERT_NE(shape->ExplosionEffect(), nullptr);
    EXPECT_EQ(shape->ExplosionEffect()->PlayCount(), 1);
    EXPECT_EQ(shape->ExplosionEffect()->ParticleCount(), 0);
    EXPECT_EQ(shape->BakedMesh()->Name(), "Combined_mesh");
}

TEST_F(PersonMeshTest, ParticlesTakeTheColourOfTheRangeTheirDrawFallsIn)
{
    auto* effect = engine::SceneObject::Create("Burst")->AddComponent<engine::ParticleSystem>();
    effect->Main().playOnAwake = false;
    // One burst at time 0 puts out 1000 particles within the 0.1 s simulated below, matching the
    // count passed to the colouring call.
    effect->Bursts() = {{0.0f, 1000}};
    effect->Simulate(0.1f);
    const engine::Color red{1, 0, 0, 1};
    const engine::Color blue{0, 0, 1, 1};
    Game::ShapeMeshController::SetColorForParticles(*effect, 1000, {{{0.0f, 0.6f}, red}, {{0.6f, 1.0f}, blue}}, glm::vec2(0.0f));
    int reds = 0;
    for (const engine::Particle& particle : effect->Particles()) reds += particle.startColor == engine::Color32::From(red);
    // The red range covers 0.6 of the draw, so about 600 of 1000 are expected. The spread of such
    // a count is about 15.5, which makes 60 nearly four deviations.
    EXPECT_NEAR(reds, 600, 60);

    // The particles are red or blue from the call above, so the zero colour shows that an empty
    // table overwrites them instead of leaving them alone.
    Game::ShapeMeshController::SetColorForParticles(*effect, 1000, {}, glm::vec2(0.0f));
    EXPECT_EQ(effect->Particles().front().startColor, (engine::Color32{0, 0, 0, 0})) << "no table: the default colour";
}

} // namespace
