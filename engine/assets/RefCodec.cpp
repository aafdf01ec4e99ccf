/*
 * Turns references to scene objects and components into JSON and back, in one of two forms chosen
 * by whether a CopyScope is open. Outside a copy a reference is a path of names joined by slashes,
 * looked up in the template under construction. Inside one it is the target's id, which is
 * resolved to the live target and then swapped for its counterpart. Writing and reading each make
 * this choice themselves, so a value written under a scope must be read under one too. Reading a
 * reference that is not null also needs an AssetReadScope with a template root.
 */
#include "engine/assets/RefCodec.h"

#include "engine/assets/AssetReadScope.h"
#include "engine/assets/CopyScope.h"

#include <fmt/format.h>

#include <cstdint>

namespace engine::detail {
namespace {

using Json = nlohmann::ordered_json;

// Inside a copy a reference is {"instance": <id>}: the live target, whatever its name.
void WriteInstance(const Object& target, Json& out)
{
    const ObjectId id = target.Id();
    out = Json::object();
    // The generation fills the high 32 bits and the index the low ones: generation 2 with index 5
    // gives 8589934597.
    out["instance"] = (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
}

// The copy's counterpart of the target written by WriteInstance; nullptr when it is gone.
template <class T>
bool ReadInstance(const Json& in, const CopyScope& copy, T*& found, JsonReadContext& context)
{
    const auto member = in.is_object() ? in.find("instance") : in.end();
    if (member == in.end() || !member->is_number_unsigned()) return context.FailExpected(R"({"instance": <id>})", in);
    const AssetReadScope* reading = AssetReadScope::Current();
    if (!reading || !reading->TemplateRoot()) return context.Fail("a copied reference is read outside the copy");
    const auto packed = member->get<std::uint64_t>();
    // The first cast keeps the low 32 bits, the index, and the shift brings down the generation. A
    // target that is not a T comes out null, like one that is gone.
    T* target = dynamic_cast<T*>(Object::Find({static_cast<std::uint32_t>(packed), static_cast<std::uint32_t>(packed >> 32)}));
    found = target ? copy.Counterpart(*target, *reading->TemplateRoot()) : nullptr;
    // A null result still counts as read: the field is cleared and the copy goes on. This also
    // covers a component that the copy does not carry.
    return true;
}

std::string PathOf(const SceneObject& object)
{
    std::string path = object.Name();
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) path = parent->Name() + "/" + path;
    return path;
}

// The member `key` of `in` as the object its path names; Fails with the pointer of the member.
bool FindByPath(const Json& in, std::string_view key, SceneObject*& object, JsonReadContext& context)
{
    const auto member = in.is_object() ? in.find(key) : in.end();
    if (member == in.end()) return context.FailExpected(fmt::format("{{\"{}\": \"<path>\"}}", key), in);
    // Errors from here on point at the member, while the one for a missing member points at the
    // value around it.
    auto scope = context.Enter(key);
    if (!member->is_string()) return context.FailExpected("a path of object names", *member);
    const AssetReadScope* reading = AssetReadScope::Current();
    if (!reading || !reading->TemplateRoot()) return context.Fail("object references can only be read inside a template");
    const std::string& path = member->get_ref<const std::string&>();
    object = reading->FindObject(path);
    return object || context.Fail(fmt::format("no object '{}' in this template", path));
}

} // namespace

bool ReadObjectReference(const Json& in, SceneObject*& object, JsonReadContext& context)
{
    if (const CopyScope* copy = CopyScope::Current()) return ReadInstance(in, *copy, object, context);
    return FindByPath(in, "object", object, context);
}

bool ReadComponentReference(const Json& in, bool (*accepts)(Component&), const std::string& wanted, Component*& component,
    JsonReadContext& context)
{
    if (const CopyScope* copy = CopyScope::Current()) return ReadInstance(in, *copy, component, context);
    SceneObject* object = nullptr;
    if (!FindByPath(in, "component", object, context)) return false;

    const TypeInfo* exact = nullptr;
    std::string wantedName = wanted;
    // FindByPath has already proved that the input is a JSON object, so its members can be
    // searched here.
    if (const auto type = in.find("type"); type != in.end()) {
        auto scope = context.Enter("type");
        if (!type->is_string()) return context.FailExpected("a type name", *type);
        exact = TypeRegistry::Global().Find(type->get_ref<const std::string&>());
        if (!exact) return context.Fail(fmt::format("type '{}' is not registered", type->get_ref<const std::string&>()));
        wantedName = exact->name;
    }
    // The transform is reached through {"object": ...}; only the template's own components count.
    for (const auto& candidate : object->Components()) {
        if (dynamic_cast<Transform*>(candidate.get())) continue;
        // A named type shuts out its derived classes as well; without one, the first component
        // that the field accepts is taken.
        if (exact && std::type_index(typeid(*candidate)) != exact->type) continue;
        if (!accepts(*candidate)) continue;
        component = candidate.get();
        return true;
    }
    // FindByPath has left its own scope by now, so the member is entered again to make the error
    // point at the path.
    auto scope = context.Enter("component");
    return context.Fail(fmt::format("object '{}' has no component {}{}", in["component"].get_ref<const std::string&>(), wantedName,
        exact && wantedName != wanted ? fmt::format(" that is a {}", wanted) : ""));
}

void WriteObjectReference(const SceneObject* object, Json& out)
{
    if (!object) {
        out = nullptr;
        return;
    }
    if (CopyScope::Current()) return WriteInstance(*object, out);
    out = Json::object();
    out["object"] = PathOf(*object);
}

void WriteComponentReference(const Component* component, Json& out)
{
    if (!component) {
        out = nullptr;
        return;
    }
    if (CopyScope::Current()) return WriteInstance(*component, out);
    out = Json::object();
    out["component"] = PathOf(component->GetSceneObject());
    // For an unregistered type the name is left out, and reading then settles for the first
    // component the field accepts.
    if (const TypeInfo* type = TypeRegistry::Global().Find(typeid(*component))) out["type"] = type->name;
}

} // namespace engine::detail
