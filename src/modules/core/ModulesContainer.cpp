#include "modules/core/ModulesContainer.h"

#include "modules/core/Module.h"

#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Orvex::Modules::Core {

namespace {

template <class T>
void LogNotFound(std::string_view name)
{
    engine::Log::Error("{0} '{1}' not found", engine::FullTypeName(typeid(T)), name);
}

} // namespace

bool ModulesContainer::Add(const Container& record, engine::DiContainer& container)
{
    Module* module = record.Module.Get();
    if (!module) {
        engine::Log::Error("A module container without module cannot be registered");
        return false;
    }
    std::string name = module->TypeName();
    if (Find(name)) {
        engine::Log::Error("A module named '{}' is registered already", name);
        return false;
    }
    if (GetModule(container)) {
        engine::Log::Error("The container of module '{}' holds a registered module already", name);
        return false;
    }
    m_moduleContainers.push_back({std::move(name), record, &container});
    return true;
}

bool ModulesContainer::Remove(engine::DiContainer& container, Container& removed)
{
    const auto found = std::find_if(m_moduleContainers.begin(), m_moduleContainers.end(), [&](const Entry& entry) { return entry.container == &container; });
    if (found == m_moduleContainers.end()) return false;
    removed = found->record;
    m_moduleContainers.erase(found);
    return true;
}

const ModulesContainer::Entry* ModulesContainer::Find(std::string_view name) const
{
    for (const Entry& entry : m_moduleContainers)
        if (entry.name == name) return &entry;
    return nullptr;
}

const Container* ModulesContainer::TryGetContainer(std::string_view name) const
{
    const Entry* entry = Find(name);
    return entry ? &entry->record : nullptr;
}

Module* ModulesContainer::TryGetModule(std::string_view name) const
{
    const Container* record = TryGetContainer(name);
    return record ? record->Module.Get() : nullptr;
}

Module* ModulesContainer::GetModule(std::string_view name) const
{
    Module* module = TryGetModule(name);
    if (!module) LogNotFound<Module>(name);
    return module;
}

const Container* ModulesContainer::GetContainer(std::string_view name) const
{
    const Container* record = TryGetContainer(name);
    if (!record) LogNotFound<Container>(name);
    return record;
}

const Container* ModulesContainer::GetContainer(const Module& module) const
{
    for (const Entry& entry : m_moduleContainers)
        if (entry.record.Module.Get() == &module) return &entry.record;
    return nullptr;
}

Module* ModulesContainer::GetModule(const engine::DiContainer& container) const
{
    for (const Entry& entry : m_moduleContainers)
        if (entry.container == &container) return entry.record.Module.Get();
    return nullptr;
}

Module* ModulesContainer::GetActiveModule() const
{
    for (const Entry& entry : m_moduleContainers)
        if (Module* module = entry.record.Module.Get(); module && module->IsShowed().Value()) return module;
    return nullptr;
}

} // namespace Orvex::Modules::Core
