/*
 * Checks where the game scene's installer binds what it finds: the level loader in the scene's own
 * container, the camera, light and dummy managers in the project's. The first fixture builds a
 * scene from JSON through the engine's scene list and hands back the container of its context. One
 * test uses a complete small scene, another a scene with a bare installer, which must log errors
 * yet still load. The last test goes through the real start-up and loads the forest scene next to
 * the shipped game scene.
 */
#include "../GameLoopFixture.h"

#include "GameTypes.h"
#include "game/cameras/CamerasManager.h"
#include "game/fighters/posing/DummyManager.h"
#include "game/fighters/posing/IKController.h"
#include "game/flow/levels/LevelLoader.h"
#include "game/flow/levels/LevelResourceLoader.h"
#include "game/lighting/DirectionLightManager.h"

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/context/SceneContexts.h"
#include "engine/log/LogCapture.h"
#include "engine/rendering/Light.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

using Orvex::GameCore::LevelLoader;

namespace {

// The game's scene in small: the installer on the root, the loader and the managers below it.
constexpr const char* GameSceneJson = R"({"name": "GameScene",
    "components": [{"$type": "Game.GameSceneInstaller, Pinfray", "m_levelLoader": {"component": "GameScene/LevelLoader"},
        "m_camerasManager": {"component": "GameScene/Cameras"}, "m_directionLightManager": {"component": "GameScene/Light"},
        "m_dummyManager": {"component": "GameScene/Dummies"}}],
    "children": [{"name": "LevelLoader", "components": [{"$type": "Orvex.GameCore.LevelLoader, Pinfray"}]},
        {"name": "Cameras", "components": [{"$type": "Game.CamerasManager, Pinfray"}]},
        {"name": "Light", "components": [{"$type": "Engine.Light, Engine"}, {"$type": "Game.DirectionLightManager, Pinfray"}]},
        {"name": "Dummies", "components": [{"$type": "Game.DummyManager, Pinfray"}]}]})";

// `project` plays the part of the application's container and is the parent of the scene's. Both
// are checked, as a binding in the wrong one would still resolve from the scene.
class GameSceneInstallerTest : public ::testing::Test {
protected:
    // The scene JSON names its components by "$type", which can be resolved only after
    // registration.
    static void SetUpTestSuite() { Pinfray::RegisterGameTypes(); }

    // Bound in the parent, so that it is there for the loader when the scene's container is built.
    GameSceneInstallerTest() { project.Bind<Orvex::GameCore::LevelResourceLoader::Factory>().AsSingle(); }

    // The scene's container once the scene built from `json` is loaded.
    engine::DiContainer* LoadScene(const std::string& json)
    {
        std::string error;
        // Kept in a member because the build function below uses it by reference after this
        // statement, when the scene is loaded.
        contents = engine::Template::Create(nlohmann::ordered_json::parse(json), nullptr, error);
        EXPECT_TRUE(contents) << error;
        // The function only runs when the scene loads. Its own `scene` parameter hides the member
        // of the same name, which is set further down.
        engine.Scenes().SetBuildList({{"GameScene", [&](engine::Scene& scene) {
                                           engine.Extension<engine::SceneContexts>().Build(scene, *contents, project);
                                       }}});
        engine.Scenes().LoadScene(0);
        // The scene can be looked up right after LoadScene, with no engine step in between.
        scene = engine.Scenes().GetSceneByName("GameScene");
        // Stays null if the scene did not load or has no context, and the caller then gets null
        // instead of a container; the tests assert on that first.
        engine::SceneContext* context = scene ? engine.Extension<engine::SceneContexts>().Find(*scene) : nullptr;
        return context ? &context->Container() : nullptr;
    }

    engine::Engine engine;
    engine::LogCapture log;
    engine::DiContainer project;
    std::shared_ptr<engine::Template> contents;
    engine::Scene* scene = nullptr;
};

TEST_F(GameSceneInstallerTest, TheLoaderStaysInTheScenesContainerAndTheManagersGoToItsParent)
{
    engine::DiContainer* container = LoadScene(GameSceneJson);
    ASSERT_NE(container, nullptr);
    engine::SceneObject* root = scene->RootObjects().front();
    // The loader is on a child of the root, and the installer refers to it by the path
    // "GameScene/LevelLoader". This finds the same object independently of that path.
    auto* loader = root->GetComponentInChildren<LevelLoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(container->Resolve<LevelLoader>(), loader);
    // The project's container outlives the scene, so a loader bound there would be left pointing
    // at a destroyed object after the scene goes.
    EXPECT_FALSE(project.HasBinding<LevelLoader>());
    // The HUD and the player's fighter are made through the project's container.
    EXPECT_EQ(project.Resolve<Game::CamerasManager>(), root->GetComponentInChildren<Game::CamerasManager>());
    EXPECT_EQ(project.Resolve<Game::DirectionLightManager>(), root->GetComponentInChildren<Game::DirectionLightManager>());
    EXPECT_EQ(project.Resolve<Game::DummyManager>(), root->GetComponentInChildren<Game::DummyManager>());
    // What the scene's container makes can make more through the same container.
    EXPECT_EQ(container->Resolve<engine::DiContainer>(), container);
    EXPECT_THAT(log.Messages(engine::Log::Level::Error), ::testing::IsEmpty());
}

TEST_F(GameSceneInstallerTest, ASceneWithoutItsLoaderOrManagersIsLogged)
{
    // None of the installer's four references is set here, so each lookup comes up empty.
    engine::DiContainer* container = LoadScene(R"({"name": "GameScene", "components": [{"$type": "Game.GameSceneInstaller, Pinfray"}]})");
    // Missing parts do not stop the load: the context and its container exist, just without the
    // bindings.
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Game.GameSceneInstaller: the scene has no Orvex.GameCore.LevelLoader to bind"));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Game.GameSceneInstaller: the scene has no Game.CamerasManager to bind"));
    // A missing component leaves no binding at all, rather than one that resolves to null.
    EXPECT_FALSE(container->HasBinding<LevelLoader>());
    EXPECT_FALSE(project.HasBinding<Game::CamerasManager>());
}

// Through the real start-up: the shipped game scene offers its managers to the whole game, and
// the levels' lighting environment loads beside it by name.
class GameSceneBootTest : public Orvex::GameCore::testing::GameLoopFixture {};

TEST_F(GameSceneBootTest, TheShippedSceneOffersItsManagersAndTheForestLoadsBesideIt)
{
    // The start-up has to succeed before any scene or binding can be looked up.
    ASSERT_TRUE(Boot());
    const engine::Scene* core = engine.Scenes().GetSceneByName("GameScene");
    ASSERT_NE(core, nullptr);
    engine::SceneObject* root = core->RootObjects().front();
    // Resolve goes through the booted game's bindings, and comparing with the scene's own
    // component shows that no second manager was made.
    EXPECT_EQ(Resolve<Game::CamerasManager>(), root->GetComponentInChildren<Game::CamerasManager>());
    EXPECT_EQ(Resolve<Game::DirectionLightManager>(), root->GetComponentInChildren<Game::DirectionLightManager>());
    EXPECT_EQ(Resolve<Game::DummyManager>(), root->GetComponentInChildren<Game::DummyManager>());
    // Additive loading keeps the game scene and its managers alive; a single load would replace
    // them.
    ASSERT_NE(engine.Scenes().LoadSceneAsync("Scene_Forest", engine::LoadSceneMode::Additive), nullptr);
    // The asynchronous load is finished by the next engine step, so the forest is looked up only
    // after it.
    engine.Step();
    const engine::Scene* forest = engine.Scenes().GetSceneByName("Scene_Forest");
    ASSERT_NE(forest, nullptr);
    EXPECT_NE(forest->RootObjects().front()->GetComponentInChildren<engine::Light>(), nullptr);
    // Looked up again by name, since the pointer in `core` alone would not show that the scene is
    // still loaded.
    EXPECT_NE(engine.Scenes().GetSceneByName("GameScene"), nullptr);
}

} // namespace
