#pragma once

#include "engine/serialization/JsonReadContext.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <typeindex>

namespace engine {

struct TypeInfo;

// Values held through a pointer of a declared (base or interface) type: written with a leading
// "$type" when their runtime type is another one, and created from "$type" when read.
// Every type involved goes through the process-wide TypeRegistry.
class PolymorphicJson {
public:
    // `object` is the most-derived address (dynamic_cast<const void*>). A runtime type that is
    // not registered cannot be read back, so it is logged and written as null.
    static void Write(const void* object, std::type_index runtimeType, std::type_index declaredType, nlohmann::ordered_json& out);

    // Creates the type named by "$type" (the declared type when absent) and reads its fields.
    // The result points at the declared-type part of the new object; null on failure.
    static std::shared_ptr<void> Read(const nlohmann::ordered_json& in, std::type_index declaredType, JsonReadContext& context);
    // Same with the type chosen by the caller; a "$type" member is not looked at.
    static std::shared_ptr<void> ReadAs(const nlohmann::ordered_json& in, const TypeInfo& type, std::type_index declaredType, JsonReadContext& context);
};

} // namespace engine
