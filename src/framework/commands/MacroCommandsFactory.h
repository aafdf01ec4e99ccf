#pragma once

#include "CustomMacroCommandsFactory.h"

#include "engine/di/Injector.h"

namespace Modules::Core::Modules::Scripts::Commands {

// The container's factory of composite commands by kind; the work is done by
// CustomMacroCommandsFactory over the sequence and parallel factories it is injected with.
class MacroCommandsFactory {
public:
    void Inject(engine::Injector& injector);

    std::shared_ptr<MacroCommand> Create(MacroCommandType commandType);

private:
    std::unique_ptr<CustomMacroCommandsFactory> m_factory;
};

} // namespace Modules::Core::Modules::Scripts::Commands
