/*
 * Starts the provider's preload and turns its completed or failed event into the completion of
 * this command. Both listeners are dropped before the result is reported, and again on
 * destruction, so neither event can call into a finished or destroyed command.
 */
#include "modules/core/loading/PreloadAssetsCommand.h"

#include "framework/assets/AssetsProvider.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace Orvex::Modules::Core::Loading {

PreloadAssetsCommand::~PreloadAssetsCommand()
{
    StopListening();
}

void PreloadAssetsCommand::Inject(engine::Injector& injector)
{
    injector.Get(m_assetsProvider);
}

void PreloadAssetsCommand::Execute()
{
    if (!m_assetsProvider) {
        OnCompleted(false);
        return;
    }
    // Running the command again first drops the earlier pair of listeners; otherwise one preload
    // would complete it twice.
    StopListening();
    m_completedListener = m_assetsProvider->PreloadCompleted.Add([this] { Finish(true); });
    m_failedListener = m_assetsProvider->PreloadFailed.Add([this] {
        engine::Log::Error("Preload of the assets labelled '{}' failed", Orvex::Core::Assets::AssetsProvider::PRELOAD_LABEL);
        Finish(false);
    });
    // Called last, so that a preload finishing inside the call is still heard.
    m_assetsProvider->PreloadAssets();
}

void PreloadAssetsCommand::Finish(bool result)
{
    StopListening();
    OnCompleted(result);
}

void PreloadAssetsCommand::StopListening()
{
    if (!m_assetsProvider) return;
    if (m_completedListener) m_assetsProvider->PreloadCompleted.Remove(m_completedListener);
    if (m_failedListener) m_assetsProvider->PreloadFailed.Remove(m_failedListener);
    m_completedListener = m_failedListener = 0;
}

} // namespace Orvex::Modules::Core::Loading
