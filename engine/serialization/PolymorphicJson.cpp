/*
 * Writes and creates objects whose concrete type is known only at run time, using the factory,
 * field list and base link that the registry holds for a type. Write looks up the runtime type and
 * lets its field list fill the JSON object. Read and ReadAs settle on a type, check that it fits
 * the declared one, and share Create, which builds the object, reads its members and converts its
 * address. Failures go to the read context and come back as a null pointer.
 */
#include "engine/serialization/PolymorphicJson.h"

#include "engine/log/Log.h"
#include "engine/serialization/TypeRegistry.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view TypeKey = "$type";

// Climbs from `type` through its registered bases to `declared`, handing `step` each type it
// leaves. False when `declared` is not above `type`.
template <class Step>
bool ClimbTo(const TypeInfo& type, std::type_index declared, Step&& step)
{
    // With C registered on B and B on A, climbing from C to A steps through C, then B. A type that
    // already is the declared one takes no steps and succeeds.
    const TypeInfo* current = &type;
    while (current->type != declared) {
        if (!current->base) return false;
        step(*current);
        // Tested before the lookup, so the declared type itself need not be registered; the
        // classes in between must be.
        if (*current->base == declared) return true;
        current = TypeRegistry::Global().Find(*current->base);
        if (!current) return false;
    }
    return true;
}

bool CheckCreatable(const TypeInfo& type, std::type_index declared, JsonReadContext& context)
{
    if (!ClimbTo(type, declared, [](const TypeInfo&) {}))
        return context.Fail(fmt::format("type '{}' does not derive from '{}'", type.name, TypeRegistry::Global().NameOf(declared)));
    if (!type.create) return context.Fail(fmt::format("type '{}' cannot be created", type.name));
    return true;
}

// Expects a type with a factory and with `declared` at or above it; both callers establish this
// first, so the result of the climb is not tested again.
std::shared_ptr<void> Create(const nlohmann::ordered_json& in, const TypeInfo& type, std::type_index declared, JsonReadContext& context)
{
    std::shared_ptr<void> created = type.create();
    // A failed read drops the new object, so its members are read in place.
    if (!type.fields->ReadNew(created.get(), in, context)) return nullptr;
    void* object = created.get();
    // Each toBase takes an address of its own type and returns one of its direct base, so the
    // conversions must run in climbing order. With several bases the address can change on the
    // way.
    ClimbTo(type, declared, [&object](const TypeInfo& from) { object = from.toBase(object); });
    // Shares ownership with `created` but points at the declared part, so the whole object is
    // still destroyed as the type it was made as. The caller can then cast this void pointer
    // straight to the declared type.
    return std::shared_ptr<void>(std::move(created), object);
}

} // namespace

void PolymorphicJson::Write(const void* object, std::type_index runtimeType, std::type_index declaredType, nlohmann::ordered_json& out)
{
    const TypeInfo* type = TypeRegistry::Global().Find(runtimeType);
    if (!type) {
        Log::Error("Type '{}' is not registered, so its value is written as null", TypeRegistry::Global().NameOf(runtimeType));
        out = nullptr;
        return;
    }
    out = nlohmann::ordered_json::object();
    // One place more than the fields, for "$type".
    out.get_ref<nlohmann::ordered_json::object_t&>().reserve(type->fields->All().size() + 1);
    // Added before the fields so that it comes first. It is left out when the types agree, because
    // Read then falls back to the declared type.
    if (runtimeType != declaredType) AppendJsonMember(out, TypeKey, type->name);
    type->fields->Write(object, out);
}

std::shared_ptr<void> PolymorphicJson::Read(const nlohmann::ordered_json& in, std::type_index declaredType, JsonReadContext& context)
{
    if (!in.is_object()) {
        context.FailExpected("an object", in);
        return nullptr;
    }
    const TypeInfo* type = nullptr;
    const auto typeName = in.find(TypeKey);
    if (typeName != in.end()) {
        // The scope ends with this branch, before Create reads the members.
        auto scope = context.Enter(TypeKey);
        if (!typeName->is_string()) {
            context.FailExpected("a type name", *typeName);
            return nullptr;
        }
        type = TypeRegistry::Global().Find(typeName->get_ref<const std::string&>());
        if (!type) {
            context.Fail(fmt::format("type '{}' is not registered", typeName->get_ref<const std::string&>()));
            return nullptr;
        }
        if (!CheckCreatable(*type, declaredType, context)) return nullptr;
    } else {
        type = TypeRegistry::Global().Find(declaredType);
        // No climb is needed here, as the type is the declared one; it only has to be registered
        // and have a factory, which an abstract type lacks.
        if (!type || !type->create) {
            context.Fail(fmt::format("no \"$type\" given and '{}' cannot be created", TypeRegistry::Global().NameOf(declaredType)));
            return nullptr;
        }
    }
    return Create(in, *type, declaredType, context);
}

std::shared_ptr<void> PolymorphicJson::ReadAs(const nlohmann::ordered_json& in, const TypeInfo& type, std::type_index declaredType, JsonReadContext& context)
{
    if (!CheckCreatable(type, declaredType, context)) return nullptr;
    return Create(in, type, declaredType, context);
}

} // namespace engine
