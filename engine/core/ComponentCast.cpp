/*
 * Hands out component class numbers from 1 in order of first request; a type keeps its number for
 * the process.
 */
#include "engine/core/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

namespace engine::detail {

std::uint32_t ComponentClassNumber(const std::type_info& type)
{
    static std::unordered_map<std::type_index, std::uint32_t> numbers;
    const auto [entry, added] = numbers.try_emplace(type, static_cast<std::uint32_t>(numbers.size() + 1));
    return entry->second;
}

} // namespace engine::detail
