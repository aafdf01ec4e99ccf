/*
 * Asks the asset provider for the template stored under the panel's id and turns the status of the
 * finished load into the command's result. The handle is not kept or released here.
 */
#include "framework/ui/commands/LoadPanelCommand.h"

#include "framework/assets/AssetsProvider.h"

#include "engine/assets/Template.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

#include <memory>
#include <utility>

namespace Orvex::Core::UI {

LoadPanelCommand::LoadPanelCommand(std::string panelId)
    : PanelCommand(std::move(panelId))
{
}

void LoadPanelCommand::Inject(engine::Injector& injector)
{
    injector.Get(m_assetsProvider);
}

void LoadPanelCommand::Start()
{
    if (!m_assetsProvider) {
        engine::Log::Error("LoadPanelCommand: panel '{}' not loaded: no asset provider", PanelId());
        Complete(false);
        return;
    }
    // The load keeps the command alive until it returns; a cancel has reported already.
    const std::shared_ptr<AbstractCommand> self = shared_from_this();
    m_assetsProvider->LoadByGuid<engine::Template>(PanelId()).AddCompleted([self](const engine::AssetHandle<engine::Template>& handle) {
        auto& command = static_cast<LoadPanelCommand&>(*self);
        // After a cancel this call changes nothing, because the command has already completed. The
        // load itself is not stopped by a cancel.
        command.Complete(handle.Status() == engine::AssetStatus::Succeeded && !command.Canceled());
    });
}

} // namespace Orvex::Core::UI
