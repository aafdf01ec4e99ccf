/*
 * Holds the registered types, found by name or by C++ type. The name map owns the entries and the
 * type index points into it, so Add fills the map first. Add refuses a name or type that is
 * already taken by a different pairing.
 */
#include "engine/serialization/TypeRegistry.h"

#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

namespace engine {

TypeRegistry& TypeRegistry::Global()
{
    // Created on first use, so registration during static initialisation finds it ready.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const
{
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : &found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const
{
    const auto found = m_byType.find(type);
    return found == m_byType.end() ? nullptr : found->second;
}

std::string TypeRegistry::NameOf(std::type_index type) const
{
    if (const TypeInfo* info = Find(type)) return info->name;
    return ReadableTypeName(type);
}

bool TypeRegistry::Add(TypeInfo info)
{
    const TypeInfo* byName = Find(info.name);
    const TypeInfo* byType = Find(info.type);
    // Both lookups reaching the same entry means the same type under the same name.
    if (byName && byName == byType) return true;
    if (byName) {
        Log::Error("Type name '{}' is already registered for another type", info.name);
        return false;
    }
    if (byType) {
        Log::Error("Cannot register '{}': its type is already registered as '{}'", info.name, byType->name);
        return false;
    }
    // Copied for the key, because `info` itself is moved into the entry.
    std::string name = info.name;
    const TypeInfo& added = m_byName.emplace(std::move(name), std::move(info)).first->second;
    m_byType.emplace(added.type, &added);
    return true;
}

} // namespace engine
