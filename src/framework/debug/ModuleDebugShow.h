#pragma once

#include "engine/debug/DebugConsole.h"

#include <cstdint>
#include <vector>

namespace engine {
class Injector;
}

namespace Orvex::Modules::Core {
class ModulesController;
}

namespace Orvex::Core::Debug {

// Base of the debug-console pages that open modules: once injected, the page of Options() is
// added under "Modules"; it goes with the object.
class ModuleDebugShow {
public:
    static constexpr const char* DebugCategory = "Modules";

    virtual ~ModuleDebugShow();

    void Inject(engine::Injector& injector);

    Orvex::Modules::Core::ModulesController* ModulesController = nullptr;

protected:
    virtual std::vector<engine::DebugConsole::Option> Options() = 0;

private:
    void Init();

    std::uint64_t m_page = 0;
};

} // namespace Orvex::Core::Debug
