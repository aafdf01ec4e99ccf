#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/serialization/TypeRegistry.h"

#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace engine {

// The component types a template may add by their "$type" name. Registering here also registers
// the type in the TypeRegistry, whose field table fills the component from the template.
class ComponentRegistry {
public:
    using AddFunction = Component* (*)(SceneObject& object);

    static ComponentRegistry& Global();

    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    template <class T, class Base = void>
    bool Register(std::string_view fullName, std::string_view module)
    {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
            "template components are concrete, default-constructible components");
        if (!TypeRegistry::Global().Register<T, Base>(fullName, module)) return false;
        m_adders[typeid(T)] = [](SceneObject& object) -> Component* { return object.AddComponent<T>(); };
        return true;
    }

    // nullptr when the type was not registered here.
    AddFunction Find(std::type_index type) const;

private:
    ComponentRegistry() = default;

    std::unordered_map<std::type_index, AddFunction> m_adders;
};

} // namespace engine
