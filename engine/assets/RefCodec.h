#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/serialization/JsonCodec.h"
#include "engine/serialization/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>

namespace engine {

namespace detail {

// {"object": "<path>"}; the path is read inside the template being built (see AssetReadScope).
// Inside a copy the object comes back null when the target is gone.
bool ReadObjectReference(const nlohmann::ordered_json& in, SceneObject*& object, JsonReadContext& context);
// {"component": "<path>", "type": "<$type name>"}: the object's first template component that
// `accepts`, of exactly the named type when "type" is given. `wanted` names T for messages.
bool ReadComponentReference(const nlohmann::ordered_json& in, bool (*accepts)(Component&), const std::string& wanted,
    Component*& component, JsonReadContext& context);
void WriteObjectReference(const SceneObject* object, nlohmann::ordered_json& out);
void WriteComponentReference(const Component* component, nlohmann::ordered_json& out);

} // namespace detail

// A reference from a component field to an object or component of the same template: a
// Ref<SceneObject> or Ref<Transform> is written {"object": "Panel/Title"}, a Ref to any other
// component {"component": "Panel/Title", "type": "Engine.UI.Text, Pinfray"} ("type" optional).
// Paths start with the template root's name. Written back, the path starts at the top of the
// object's hierarchy. While a live tree is copied, references go by identity instead (see CopyScope).
template <class T>
struct JsonCodec<Ref<T>> {
    static_assert(std::is_base_of_v<SceneObject, T> || std::is_base_of_v<Component, T>, "Ref fields name scene objects or components");

    static void Write(const Ref<T>& value, nlohmann::ordered_json& out)
    {
        T* target = value.Get();
        if constexpr (std::is_same_v<T, SceneObject>) detail::WriteObjectReference(target, out);
        else if constexpr (std::is_same_v<T, Transform>) detail::WriteObjectReference(target ? &target->GetSceneObject() : nullptr, out);
        else detail::WriteComponentReference(target, out);
    }

    static bool Read(const nlohmann::ordered_json& in, Ref<T>& value, JsonReadContext& context)
    {
        if (in.is_null()) {
            value = nullptr;
            return true;
        }
        if constexpr (std::is_same_v<T, SceneObject> || std::is_same_v<T, Transform>) {
            SceneObject* object = nullptr;
            if (!detail::ReadObjectReference(in, object, context)) return false;
            if constexpr (std::is_same_v<T, SceneObject>) value = object;
            else value = object ? &object->GetTransform() : nullptr;
        } else {
            Component* component = nullptr;
            const auto accepts = [](Component& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
            if (!detail::ReadComponentReference(in, accepts, TypeRegistry::Global().NameOf(typeid(T)), component, context)) return false;
            value = dynamic_cast<T*>(component);
        }
        return true;
    }
};

} // namespace engine
