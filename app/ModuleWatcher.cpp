/*
 * Turns module events into transcript lines. Handlers on the modules controller report
 * registering, showing and hiding, while a signal bus subscription reports requests, so a request
 * and the showing that may follow are separate lines. The constructor attaches everything and the
 * destructor detaches it.
 */
#include "ModuleWatcher.h"

#include "modules/core/Module.h"
#include "modules/core/ModulesController.h"
#include "modules/core/signals/ShowModuleSignal.h"

#include <fmt/format.h>

namespace app {

using Orvex::Modules::Core::Module;

ModuleWatcher::ModuleWatcher(engine::DiContainer& container, Transcript& transcript)
    : m_transcript(transcript)
    , m_controller(container.TryResolve<Orvex::Modules::Core::ModulesController>())
    , m_signalBus(container.TryResolve<engine::SignalBus>())
{
    // Either source may be absent; the other still reports.
    if (m_controller) {
        m_added = m_controller->ModuleAddedEvent.Add([this](Module& module) { m_transcript.Line(fmt::format("module '{}' registered", module.TypeName())); });
        m_shown = m_controller->OnModuleShowEvent.Add([this](Module& module) { m_transcript.Line(fmt::format("module '{}' shown", module.TypeName())); });
        m_hidden = m_controller->OnModuleHideEvent.Add([this](Module& module) { m_transcript.Line(fmt::format("module '{}' hidden", module.TypeName())); });
    }
    if (m_signalBus)
        m_showAsked = m_signalBus->Subscribe<Orvex::Modules::Core::ShowModuleSignal>([this](const Orvex::Modules::Core::ShowModuleSignal& signal) {
            m_transcript.Line(fmt::format("module '{}' asked for", signal.ModuleName));
        });
}

ModuleWatcher::~ModuleWatcher()
{
    // The handlers capture this watcher, so they must go first. Play declares it after the
    // application, so it is destroyed before the application is.
    if (m_controller) {
        m_controller->ModuleAddedEvent.Remove(m_added);
        m_controller->OnModuleShowEvent.Remove(m_shown);
        m_controller->OnModuleHideEvent.Remove(m_hidden);
    }
    if (m_signalBus) m_signalBus->TryUnsubscribe(m_showAsked);
}

} // namespace app
