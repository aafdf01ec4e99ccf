#pragma once

#include "Transcript.h"

#include "engine/core/Event.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"

namespace Orvex::Modules::Core {
class Module;
class ModulesController;
} // namespace Orvex::Modules::Core

namespace app {

// Tells the transcript which modules register, are asked for, show and hide.
class ModuleWatcher {
public:
    ModuleWatcher(engine::DiContainer& container, Transcript& transcript);
    ~ModuleWatcher();

private:
    using ModuleEvent = engine::Event<Orvex::Modules::Core::Module&>;

    Transcript& m_transcript;
    Orvex::Modules::Core::ModulesController* m_controller = nullptr;
    engine::SignalBus* m_signalBus = nullptr;
    ModuleEvent::Id m_added = 0;
    ModuleEvent::Id m_shown = 0;
    ModuleEvent::Id m_hidden = 0;
    engine::SignalBus::Subscription m_showAsked;
};

} // namespace app
