#include "FighterFixture.h"

#include "game/fighters/items/WeaponController.h"
#include "game/fighters/movement/PersonMovement.h"

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/rendering/ParticleSystem.h"

using namespace fighter_testing;

namespace {

// A root object with this name, in the active scene or beside the player in the keep-alive one.
engine::SceneObject* FindRoot(engine::Engine& engine, std::string_view name)
{
    for (engine::Scene* scene : {engine.Scenes().GetActiveScene(), &engine.Scenes().KeepAliveScene()})
        for (engine::SceneObject* root : scene->RootObjects())
            if (root->Name() == name && !root->IsBeingDestroyed()) return root;
    return nullptr;
}

// The player and two bots of the shipped templates, every body kinematic, on a floor. The
// far bot runs through the near one to the player.
class FightTest : public FighterTest {
protected:
    FightTest()
    {
        EnterFightLevel();
        // The shipped matrix, in which the pose handles meet nothing; one fixed step a frame as before.
        engine.Extension<engine::AssetStore>().LoadResource<engine::PhysicsSettings>(engine::PhysicsSettings::ResourceName)->ApplyTo(engine);
        engine.Time().SetFixedStep(Step);
        engine::SceneObject* floor = engine::SceneObject::Create("Floor");
        floor->GetTransform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});

        EXPECT_TRUE(engine.StepUntil([&] { return container.TryResolve<Game::Player>() != nullptr; }, 10));
        player = container.TryResolve<Game::Player>();
        player->Init(nullptr);
        player->ChangeSkin(SkinConfigId);

        runner = MakeBot("Runner", {3, 0, 0});
        bystander = MakeBot("Bystander", {0, 0, 0});
        engine::Transform& end = engine::SceneObject::Create("RunEnd")->GetTransform();
        end.SetPosition({-3, 0, 0});
        runner->Init(&end);
        bystander->Init(nullptr);
        EXPECT_TRUE(engine.StepUntil([&] { return player->IsInited() && runner->IsInited() && bystander->IsInited(); }, 10));
    }

    Game::Enemy* MakeBot(const std::string& name, const glm::vec3& position)
    {
        engine::SceneObject* object = LoadTemplate(BotId)->Instantiate(container);
        object->SetName(name);
        object->GetTransform().SetPosition(position);
        return object->GetComponent<Game::Enemy>();
    }

    // Both bots take their stored pose and weapon set.
    void PoseBots()
    {
        int posed = 0;
        for (Game::Enemy* bot : {runner, bystander}) bot->SetPose(0.0f, [&] { ++posed; });
        EXPECT_TRUE(engine.StepUntil([&] { return posed == 2; }, 200));
    }

    Game::Player* player = nullptr;
    Game::Enemy* runner = nullptr;
    Game::Enemy* bystander = nullptr;
};

TEST_F(FightTest, TheBotsBladeReachingThePlayerKillsHimAndHisSkinBursts)
{
    PoseBots();
    const Game::BaseHandItem* blade = runner->GetPersonMesh()->PersonHandItems().front().Get();
    ASSERT_EQ(blade->ParentPerson(), runner);
    runner->StartMoveAnimation();
    runner->StartMove(nullptr, nullptr, {});
    ASSERT_TRUE(engine.StepUntil([&] { return !killedNames.empty(); }, 200)) << "the run takes 3 s";

    EXPECT_EQ(killedNames, std::vector<std::string>{player->GetSceneObject().Name()});
    EXPECT_EQ(player->PersonState(), Game::EPersonState::dead);
    ASSERT_NE(player->CollisionedCollider(), nullptr);
    EXPECT_EQ(player->CollisionedCollider()->GetComponentInParent<Game::BaseHandItem>(true), blade);
    EXPECT_EQ(player->GetPersonMesh(), nullptr);
    EXPECT_EQ(HeavyImpacts(), 1);
    EXPECT_TRUE(bystander->IsAlive()) << "the runner's blade passed through a bot first";
    EXPECT_TRUE(runner->IsAlive());

    engine::SceneObject* burst = FindRoot(engine, "Explosion");
    ASSERT_NE(burst, nullptr);
    const auto& particles = burst->GetComponent<engine::ParticleSystem>()->Particles();
    EXPECT_EQ(particles.size(), 300u);
    const engine::Color32 white = engine::Color32::From({0.95f, 0.95f, 0.95f, 1.0f});
    const engine::Color32 red = engine::Color32::From({0.85f, 0.1f, 0.1f, 1.0f});
    int whites = 0;
    int reds = 0;
    for (const engine::Particle& particle : particles) {
        whites += particle.startColor == white;
        reds += particle.startColor == red;
    }
    EXPECT_EQ(whites + reds, 300);
    EXPECT_GT(reds, 20);
    EXPECT_GT(whites, reds);

    engine::SceneObject* piece = FindRoot(engine, "Sash_generated_mesh");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(engine::Layers::LayerToName(piece->Layer()), "Voxel");
    const float height = piece->GetTransform().Position().y;
    // The posed runner runs on through where the piece falls: out of the way, it falls freely.
    runner->GetSceneObject().SetActive(false);
    engine.StepFrames(20);
    EXPECT_LT(piece->GetTransform().Position().y, height - 0.1f) << "it falls";
}

} // namespace
