#pragma once

#include "modules/core/loading/PreloadAssetsCommand.h"

#include "framework/commands/ActionCommand.h"
#include "framework/loading/IAppSubLoader.h"

#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/reactive/ReactiveProperty.h"

#include <functional>
#include <memory>

namespace engine {
class Injector;
class Localization;
} // namespace engine

namespace Orvex::Modules::Core {
class ModulesController;
}

namespace Orvex::Modules::Core::Loading {

// The module system's part of start-up: language and frame rate, the preload, every data model
// and load-on-start module, the modules that hold the loading screen, then the main module.
class ModulesAppSubLoader : public IAppSubLoader {
public:
    // The extra translations of the game's own texts, beside the shared ones.
    static constexpr const char* ParametersSource = "Parameters";
    static constexpr int TargetFrameRate = 60;

    ~ModulesAppSubLoader() override;

    void Inject(engine::Injector& injector);

    const engine::ReadOnlyReactiveProperty<float>& LoadingProgress() const override { return m_loadingProgress; }
    std::shared_ptr<Orvex::Core::Commands::AbstractCommand> GetLoader() override;
    virtual void Load(std::function<void(bool)> callback);

protected:
    virtual void InitLocalization();
    virtual engine::Routine WaitResources();
    virtual engine::Routine LoadModules();

private:
    void Run(engine::Routine routine);

    engine::ReactiveProperty<float> m_loadingProgress{0.0f};
    ModulesController* m_modulesController = nullptr;
    PreloadAssetsCommand::Factory* m_preloadAssetsCommandFactory = nullptr;
    Orvex::Core::Commands::custom::ActionCommand::Factory* m_commandFactory = nullptr;
    engine::Localization* m_localization = nullptr;
    std::function<void(bool)> m_completeCallback;
    engine::RoutineHandle m_routine;
};

} // namespace Orvex::Modules::Core::Loading
