#pragma once

#include "modules/core/Module.h"

namespace Pinfray {

// Stands in as the main module, in a scene of its own, until the game's core module exists:
// it is what start-up shows at its end.
class PlaceholderMainModule : public Orvex::Modules::Core::Module {
protected:
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<PlaceholderMainModule>(container); }
};

} // namespace Pinfray
