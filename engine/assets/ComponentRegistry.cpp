/*
 * Finds the function that adds a component by the exact runtime type, so a registered base does
 * not stand in for its derived classes.
 */
#include "engine/assets/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Global()
{
    static ComponentRegistry registry;
    return registry;
}

ComponentRegistry::AddFunction ComponentRegistry::Find(std::type_index type) const
{
    const auto found = m_adders.find(type);
    return found == m_adders.end() ? nullptr : found->second;
}

} // namespace engine
