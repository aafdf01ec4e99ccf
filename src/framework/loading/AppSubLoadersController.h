#pragma once

#include "framework/commands/MacroCommandsFactory.h"
#include "framework/loading/IAppSubLoader.h"

#include "engine/di/Injector.h"
#include "engine/reactive/ReactiveProperty.h"

#include <vector>

namespace Orvex::Modules::Core::Loading {

// Runs every bound sub-loader in one parallel command and follows their mean progress.
class AppSubLoadersController {
public:
    void Inject(engine::Injector& injector);

    // A new parallel command over the loaders that have something to do.
    std::shared_ptr<Orvex::Core::Commands::AbstractCommand> GetLoader();
    // Ends the progress subscriptions; LoadingProgress keeps its last value.
    void Dispose();

    const engine::ReadOnlyReactiveProperty<float>& LoadingProgress() const { return m_loadingProgress; }
    std::vector<IAppSubLoader*> AppSubLoaders;

private:
    void LoaderChangeProgress(float value);

    ::Modules::Core::Modules::Scripts::Commands::MacroCommandsFactory* MacroCommandsFactory = nullptr;
    engine::ReactiveProperty<float> m_loadingProgress{0.0f};
    std::vector<engine::Subscription> m_disposables;
    std::vector<const engine::ReadOnlyReactiveProperty<float>*> m_progresses;
};

} // namespace Orvex::Modules::Core::Loading
