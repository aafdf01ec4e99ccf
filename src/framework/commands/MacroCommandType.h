/*
 * Selects whether a composite command runs its children in turn or together.
 */
#pragma once

namespace Modules::Core::Modules::Scripts::Commands {

enum class MacroCommandType { Sequence = 0, Parallel = 1 };

} // namespace Modules::Core::Modules::Scripts::Commands
