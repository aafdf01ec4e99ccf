/*
 * Prepares an engine and a container for benchmarks that need a fight on the shipped configs.
 * Construction sets the time steps and binds the signal bus and game data, Start installs the
 * configs and creates the level, and StartFight adds the fight state and physics settings. Extra
 * bindings belong between construction and Start. Load steps the engine itself until a template
 * has arrived.
 */
#pragma once

#include "GameTypes.h"
#include "game/flow/controllers/CustomLevelInfo.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/installers/GameInstaller.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"
#include "engine/physics/PhysicsSettings.h"

#include <memory>

namespace BenchStages {

using GameDataModel = Modules::Core::Modules::Scripts::Model::GameData::GameDataModel;

class BenchLevel : public Game::CustomLevelInfo {
public:
    void SetFightState(bool fighting) { m_isFightState = fighting; }
};

// The shipped configs installed in a container, a fight level current, one fixed step a frame.
class ShippedFightStage {
public:
    static constexpr float Step = 1.0f / 60.0f;

    ShippedFightStage()
    {
        Pinfray::RegisterGameTypes();
        engine.Time().SetFrameStep(Step);
        engine.Time().SetFixedStep(Step);
        container.Bind<engine::SignalBus>().AsSingle();
        container.Bind<GameDataModel>().FromInstance(&gameData);
    }
    // Runs before any member is destroyed, so the scene objects go while the container, game data
    // and installer still exist.
    ~ShippedFightStage() { engine.Scenes().DestroyAll(); }

    // Installs the configs; call once the container holds everything else the stage binds.
    void Start()
    {
        installer = engine.Extension<engine::AssetStore>().LoadResource<Game::GameInstaller>("ConfigsInstaller");
        container.Install(*installer);
        container.Start();
        level = engine::SceneObject::Create("Level")->AddComponent<BenchLevel>();
        gameData.AbstractCustomLevelInfo = level;
    }

    // Start, with the fight under way under the shipped physics settings.
    void StartFight()
    {
        Start();
        level->SetFightState(true);
        engine.Extension<engine::AssetStore>().LoadResource<engine::PhysicsSettings>(engine::PhysicsSettings::ResourceName)->ApplyTo(engine);
        // Set again after ApplyTo, so that whatever the settings brought, the fixed step equals
        // the frame step.
        engine.Time().SetFixedStep(Step);
    }

    const engine::Template* Load(const char* id)
    {
        auto handle = engine.Extension<engine::AssetStore>().Load<engine::Template>(id);
        // The wait is bounded by 10, and the handle's result is returned whichever way it ended.
        engine.StepUntil([&] { return handle.IsDone(); }, 10);
        return handle.Result();
    }

    // Declared first and so destroyed last, after the container and the installer.
    engine::Engine engine;
    engine::DiContainer container;
    GameDataModel gameData;
    std::shared_ptr<Game::GameInstaller> installer;
    BenchLevel* level = nullptr;
};

} // namespace BenchStages
