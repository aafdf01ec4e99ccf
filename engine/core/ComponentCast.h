#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// "Is this component a T, and where is its T?" is asked many times a frame by lookups. The answer
// depends only on the component's class, so each pair of class and T pays for one dynamic_cast
// and is then read from a table indexed by the class's number.
namespace detail {

// A number of its own for each component class, from 1; made when the class is first attached.
std::uint32_t ComponentClassNumber(const std::type_info& type);

template <class T>
class ComponentCastTable {
public:
    static T* Cast(Component& component)
    {
        const std::uint32_t number = component.m_classNumber;
        const std::vector<std::ptrdiff_t>& offsets = Offsets();
        if (number < offsets.size()) {
            const std::ptrdiff_t offset = offsets[number];
            if (offset == NotAT) return nullptr;
            if (offset != Unknown) return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
        }
        return Learn(component);
    }

private:
    static constexpr std::ptrdiff_t Unknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t NotAT = std::numeric_limits<std::ptrdiff_t>::max();

    static std::vector<std::ptrdiff_t>& Offsets()
    {
        static std::vector<std::ptrdiff_t> offsets;
        return offsets;
    }

    static T* Learn(Component& component)
    {
        T* found = dynamic_cast<T*>(&component);
        // Number 0 is a component never attached: answered, not remembered.
        if (const std::uint32_t number = component.m_classNumber; number != 0) {
            std::vector<std::ptrdiff_t>& offsets = Offsets();
            if (number >= offsets.size()) offsets.resize(number + 1, Unknown);
            offsets[number] = found ? reinterpret_cast<char*>(found) - reinterpret_cast<char*>(&component) : NotAT;
        }
        return found;
    }
};

} // namespace detail

// dynamic_cast<T*> for components, without its cost after the first time for each class.
template <class T>
T* ComponentCast(Component* component)
{
    using Plain = std::remove_cv_t<T>;
    if (!component) return nullptr;
    if constexpr (std::is_same_v<Plain, Component>) return component;
    else return detail::ComponentCastTable<Plain>::Cast(*component);
}

template <class T>
const T* ComponentCast(const Component* component)
{
    return ComponentCast<const T>(const_cast<Component*>(component));
}

} // namespace engine
