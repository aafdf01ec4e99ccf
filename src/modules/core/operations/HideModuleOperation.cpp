/*
 * Hides one module by one of three routes: a sequence holding just the hide step, a sequence that
 * runs another module's show first, or the arrival of a panel's template. Injection prepares the
 * plain sequence; AndShowModule and AndShowPanel replace it, so they have to be called before the
 * deferred Start runs. The hide step can be reached both from the overlay event and from the
 * sequence, and it acts only while the module is still shown.
 */
#include "modules/core/operations/HideModuleOperation.h"

#include "modules/core/Module.h"
#include "modules/core/ModulesController.h"
#include "modules/core/ModulesLoader.h"

#include "framework/ui/UIPanels.h"
#include "framework/ui/commands/ShowPanelCommand.h"
#include "framework/ui/loading/UILoadingAwaiter.h"

#include "engine/di/Injector.h"

namespace Orvex::Modules::Core {

using Orvex::Core::UI::UIPanels;

HideModuleOperation::HideModuleOperation(Module* hideModule)
    : m_hideModule(hideModule)
{
}

HideModuleOperation::~HideModuleOperation()
{
    StopListening();
}

void HideModuleOperation::OnInject(engine::Injector& injector)
{
    injector.Get(m_sequenceFactory);
    injector.Get(m_showModuleOperationFactory);
    injector.Get(m_modulesController);
    injector.Get(m_uiLoadingAwaiter);
    injector.Get(m_uiManager);
    // A module being replaced goes the moment the next one's overlay is up.
    m_loadingVisualListener = m_uiLoadingAwaiter->LoadingVisualShow.Add([this] {
        StopListening();
        RunHideStep();
    });
    NewSequence();
    m_sequenceCommand->Add(HideStep());
}

bool HideModuleOperation::AndShowModule(std::string_view moduleName, std::shared_ptr<BaseModule::AbstractArgs> args)
{
    if (!m_modulesController->IsCanShow(moduleName, args)) return false;
    m_chainedShow = m_showModuleOperationFactory->Create(std::string(moduleName), std::move(args));
    NewSequence();
    m_sequenceCommand->Add(m_chainedShow->Command());
    // If the overlay event has already hidden the module, this step finds it not shown and just
    // completes.
    m_sequenceCommand->Add(HideStep());
    return true;
}

void HideModuleOperation::AndShowPanel(std::string_view panelId, std::shared_ptr<Orvex::Core::UI::UIPanelData> data,
    engine::DiContainer* container, Orvex::Core::UI::UIManager::Action showAction, bool instant)
{
    NewSequence();
    const std::shared_ptr<Orvex::Core::UI::PanelCommand> command = m_uiManager->ShowPanel(panelId, std::move(data), container, std::move(showAction), instant);
    auto show = std::dynamic_pointer_cast<Orvex::Core::UI::ShowPanelCommand>(command);
    // A panel whose template is already in, or a command of another type, takes the sequence below
    // instead.
    if (show && !show->PanelLoaded()) {
        // The old module goes once the new panel's template is in, and only then is the hide done;
        // a panel that fails to load ends the hide too, with failure.
        m_waitsForPanel = true;
        auto self = std::static_pointer_cast<HideModuleOperation>(shared_from_this());
        // The id is known only after Add returns, yet the handler being added needs it to remove
        // itself, so both share it through the heap.
        auto loadedListener = std::make_shared<engine::Event<>::Id>();
        // The handlers live in the show command, so they hold it weakly.
        const std::weak_ptr<Orvex::Core::UI::ShowPanelCommand> weakShow = show;
        auto done = [self, weakShow, loadedListener](bool result) {
            if (auto show = weakShow.lock()) show->PanelLoadedEvent.Remove(*loadedListener);
            self->RunHideStep();
            self->StopListening();
            self->Finish(result);
        };
        *loadedListener = show->PanelLoadedEvent.Add([done] { done(true); });
        show->AddCompleted([weakShow, done](Orvex::Core::Commands::ICommand&, bool result) {
            const auto show = weakShow.lock();
            // Once the template is in, the loaded event answers for the hide, so a later failure
            // of the show is ignored here.
            if (!result && show && !show->PanelLoaded()) done(false);
        });
        return;
    }
    // Without a command the sequence holds the hide step alone, and the module still goes.
    if (command) m_sequenceCommand->Add(command);
    m_sequenceCommand->Add(HideStep());
}

void HideModuleOperation::Start()
{
    // The panel's handlers finish this operation, possibly before Start is reached, so there is no
    // sequence to run.
    if (m_waitsForPanel) return;
    // Subscribed here and not in NewSequence, because the sequence can be replaced until this
    // point.
    m_sequenceCommand->AddCompleted([this](Orvex::Core::Commands::ICommand&, bool result) { OnSequenceCompleted(result); });
    m_sequenceCommand->Execute();
}

void HideModuleOperation::OnSequenceCompleted(bool result)
{
    StopListening();
    // A chained show that failed may have left its overlay up.
    if (!result && m_chainedShow) m_uiManager->HidePanel(UIPanels::LoadingPanel);
    Finish(result);
}

std::shared_ptr<Orvex::Core::Commands::ICommand> HideModuleOperation::HideStep()
{
    return m_actionCommandFactory->Create([this](auto complete) {
        RunHideStep();
        complete(true);
    });
}

void HideModuleOperation::RunHideStep()
{
    Module* module = m_hideModule.Get();
    // The module may have been destroyed or already hidden by the other route; both cases end
    // here, so it is hidden and unloaded once.
    if (!module || !module->IsShowed().Value()) return;
    module->Hide();
    Loader->TryUnloadModule(*module);
}

void HideModuleOperation::NewSequence()
{
    m_sequenceCommand = m_sequenceFactory->Create();
}

void HideModuleOperation::StopListening()
{
    if (m_loadingVisualListener == 0) return;
    m_uiLoadingAwaiter->LoadingVisualShow.Remove(m_loadingVisualListener);
    m_loadingVisualListener = 0;
}

} // namespace Orvex::Modules::Core
