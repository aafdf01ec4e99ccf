#pragma once

#include "engine/core/IDisposable.h"

namespace engine {
class DiContainer;
class Injector;
} // namespace engine

namespace Orvex::Modules::Core {

class IModulesRegistry;

// Registers the module of its container while the container lives: made when the container
// starts, disposed with it.
class Registrator : public engine::IDisposable {
public:
    // Registers the module of the container that made it.
    void Inject(engine::Injector& injector);
    void Dispose() override;

private:
    engine::DiContainer* m_container = nullptr;
    IModulesRegistry* m_modulesController = nullptr;
};

} // namespace Orvex::Modules::Core
