#pragma once

#include "modules/core/Module.h"

namespace Game::UI {

// The module of the level zones. It has no behaviour of its own: it is loaded at start-up so
// that its config, the zones, is bound for the menu and the HUD.
class LevelsZoneModule : public Orvex::Modules::Core::Module {
public:
    static constexpr const char* Name = "LevelsZoneModule";

protected:
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<LevelsZoneModule>(container); }
};

} // namespace Game::UI
