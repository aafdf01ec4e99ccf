/*
 * Prepares the whole show as a sequence of four steps during injection, before anyone can ask for
 * Command. The steps read the members when they run, so DontHideLoading still counts if called
 * before the third step. Start runs the sequence and cleans up after it; a hide that borrows the
 * sequence bypasses both Start and OnSequenceCompleted and has to handle a leftover overlay
 * itself.
 */
#include "modules/core/operations/ShowModuleOperation.h"

#include "modules/core/Module.h"
#include "modules/core/ModulesLoader.h"
#include "modules/core/loading/LoadingModuleConfig.h"

#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanels.h"
#include "framework/ui/loading/UILoadingAwaiter.h"

#include "engine/di/Injector.h"

namespace Orvex::Modules::Core {

using Orvex::Core::UI::UIPanels;

ShowModuleOperation::ShowModuleOperation(std::string moduleName, std::shared_ptr<BaseModule::AbstractArgs> args)
    : m_moduleName(std::move(moduleName))
    , m_args(std::move(args))
{
}

void ShowModuleOperation::OnInject(engine::Injector& injector)
{
    injector.Get(m_uiManager);
    injector.Get(m_uiLoadingAwaiter);
    injector.Get(m_sequenceFactory);
    BuildSequence();
}

void ShowModuleOperation::BuildSequence()
{
    auto sequence = m_sequenceFactory->Create();
    sequence->Add(m_actionCommandFactory->Create([this](auto complete) {
        m_uiManager->ShowPanel(UIPanels::LoadingPanel);
        m_loadingShown = true;
        complete(true);
    }));
    sequence->Add(m_actionCommandFactory->Create([this](auto complete) {
        LoadModule(m_moduleName, m_args, [this, complete](bool success, Module* module) {
            // The last step reads the module back through this reference, since it may be
            // destroyed while the overlay is waiting to go.
            if (success) m_module = module;
            complete(success);
        });
    }));
    sequence->Add(m_actionCommandFactory->Create([this](auto complete) {
        if (!m_hideLoading) {
            // Keeping the overlay is not a failure, so the sequence goes on to show the module
            // beneath it.
            complete(true);
            return;
        }
        m_uiLoadingAwaiter->Wait([this, complete] {
            m_uiManager->HidePanel(UIPanels::LoadingPanel);
            m_loadingHidden = true;
            complete(true);
        });
    }));
    sequence->Add(m_actionCommandFactory->Create([this](auto complete) {
        Module* module = m_module.Get();
        // Asked only now because loading and waiting take time, and the answer has to hold at the
        // moment of showing.
        if (!module || !IsCanShow()) {
            complete(false);
            return;
        }
        module->Show({});
        complete(true);
    }));
    m_sequenceCommand = sequence;
}

void ShowModuleOperation::Start()
{
    m_sequenceCommand->AddCompleted([this](Orvex::Core::Commands::ICommand&, bool result) { OnSequenceCompleted(result); });
    m_sequenceCommand->Execute();
}

void ShowModuleOperation::OnSequenceCompleted(bool result)
{
    // A failed load leaves the overlay of the first step up; nobody else would take it down.
    if (!result && m_hideLoading && m_loadingShown && !m_loadingHidden) {
        m_uiManager->HidePanel(UIPanels::LoadingPanel);
        m_loadingHidden = true;
    }
    Finish(result);
}

bool ShowModuleOperation::IsCanShow() const
{
    // A module name without a config counts as one that cannot be shown.
    const Loading::LoadingModuleConfig* config = Loader->GetLoadModuleConfig(m_moduleName);
    return config && config->IsCanShow(m_args);
}

} // namespace Orvex::Modules::Core
