/*
 * Gathers the sub-loaders' commands into one parallel command and publishes the mean of their
 * progress. GetLoader appends to the progress and subscription lists, and Dispose empties both, so
 * a Dispose belongs between two runs.
 */
#include "framework/loading/AppSubLoadersController.h"

namespace Orvex::Modules::Core::Loading {

using ::Modules::Core::Modules::Scripts::Commands::MacroCommandType;

void AppSubLoadersController::Inject(engine::Injector& injector)
{
    injector.Get(MacroCommandsFactory);
    injector.GetAll(AppSubLoaders);
}

std::shared_ptr<Orvex::Core::Commands::AbstractCommand> AppSubLoadersController::GetLoader()
{
    if (!MacroCommandsFactory) return nullptr;
    auto parallel = MacroCommandsFactory->Create(MacroCommandType::Parallel);
    for (IAppSubLoader* subLoader : AppSubLoaders) {
        auto command = subLoader->GetLoader();
        // A loader without a command is left out of the mean too, so it can't hold the progress
        // below 1.
        if (!command) continue;
        parallel->Add(std::move(command));
        // Has to precede Subscribe, whose immediate callback divides by the size of this list.
        m_progresses.push_back(&subLoader->LoadingProgress());
        // Delivers the current value at once, so the mean already counts this loader.
        m_disposables.push_back(subLoader->LoadingProgress().Subscribe([this](float value) { LoaderChangeProgress(value); }));
    }
    return parallel;
}

void AppSubLoadersController::Dispose()
{
    for (const engine::Subscription& subscription : m_disposables) subscription->Dispose();
    m_disposables.clear();
    m_progresses.clear();
}

// The passed value is ignored and every loader is read again: 1.0 and 0.5 give 0.75.
void AppSubLoadersController::LoaderChangeProgress(float)
{
    const auto count = static_cast<float>(m_progresses.size());
    float mean = 0.0f;
    for (const auto* progress : m_progresses) mean += progress->Value() / count;
    m_loadingProgress.SetValue(mean);
}

} // namespace Orvex::Modules::Core::Loading
