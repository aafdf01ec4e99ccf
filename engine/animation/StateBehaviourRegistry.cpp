/*
 * Keeps behaviour factories by type name in one process-wide list; Register refuses incomplete or
 * duplicate entries, and Find scans for an exact name.
 */
#include "engine/animation/StateBehaviourRegistry.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

StateBehaviourRegistry& StateBehaviourRegistry::Instance()
{
    // Built on first use, so static initialisers in other files can already register types.
    static StateBehaviourRegistry registry;
    return registry;
}

bool StateBehaviourRegistry::Register(std::string typeName, StateBehaviourFactory factory)
{
    if (typeName.empty() || !factory) {
        Log::Error("A state behaviour type needs a name and a factory");
        return false;
    }
    // The first registration wins; a later one under the same name leaves it untouched.
    if (Find(typeName)) {
        Log::Error("State behaviour type '{}' is already registered", typeName);
        return false;
    }
    m_entries.push_back({std::move(typeName), std::move(factory)});
    return true;
}

const StateBehaviourFactory* StateBehaviourRegistry::Find(std::string_view typeName) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
        [typeName](const Entry& entry) { return entry.typeName == typeName; });
    return found == m_entries.end() ? nullptr : &found->factory;
}

} // namespace engine
