#pragma once

namespace engine {
class DiContainer;
}

namespace Orvex::Modules::Core {

// Where a module's registration object registers the module built in a container.
class IModulesRegistry {
public:
    virtual ~IModulesRegistry() = default;
    virtual void AddModuleFromContainer(engine::DiContainer& container) = 0;
    virtual void RemoveModule(engine::DiContainer& container) = 0;
};

} // namespace Orvex::Modules::Core
