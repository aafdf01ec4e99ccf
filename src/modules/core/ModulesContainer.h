#pragma once

#include "modules/core/Container.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DiContainer;
}

namespace Orvex::Modules::Core {

class Module;

// The registered modules in registration order, found by name (the logic part's class name), by
// logic part or by the container the module was built in. A game has a handful, so lookups walk the list.
class ModulesContainer {
public:
    // False (after logging) when the module's name is taken or its part or container is already in.
    bool Add(const Container& record, engine::DiContainer& container);
    // The record of the module built in that container, taken out; none when there is none.
    bool Remove(engine::DiContainer& container, Container& removed);

    const Container* TryGetContainer(std::string_view name) const;
    Module* TryGetModule(std::string_view name) const;
    // As the try forms, logging "{0} '{1}' not found" for a missing name.
    Module* GetModule(std::string_view name) const;
    const Container* GetContainer(std::string_view name) const;
    const Container* GetContainer(const Module& module) const;
    Module* GetModule(const engine::DiContainer& container) const;
    // The first registered module that is showing.
    Module* GetActiveModule() const;
    // The registered logic parts that implement T, in registration order.
    template <class T>
    std::vector<T*> GetModulesRealisation() const;
    int ModuleContainersCount() const { return static_cast<int>(m_moduleContainers.size()); }

private:
    struct Entry {
        std::string name;
        Container record;
        const engine::DiContainer* container;
    };

    const Entry* Find(std::string_view name) const;

    std::vector<Entry> m_moduleContainers;
};

template <class T>
std::vector<T*> ModulesContainer::GetModulesRealisation() const
{
    std::vector<T*> found;
    for (const Entry& entry : m_moduleContainers)
        if (auto* realisation = dynamic_cast<T*>(entry.record.Module.Get())) found.push_back(realisation);
    return found;
}

} // namespace Orvex::Modules::Core
