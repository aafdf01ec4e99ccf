#pragma once

#include "engine/serialization/Field.h"
#include "engine/serialization/JsonReadContext.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// The declared fields of one type, in declaration order (base fields first), without their
// C++ types. FieldTable<T> builds it; the type registry hands it out by type.
class FieldList {
public:
    const std::vector<std::shared_ptr<const Field>>& All() const { return m_fields; }
    const Field* Find(std::string_view name) const;

    // Appends every non-null field to the object `out`, in order.
    void Write(const void* object, nlohmann::ordered_json& out) const;
    // Reads the members present in `in` into a freshly built object; absent and null members keep
    // their defaults, unknown members and write-only fields are skipped. A member that fails to
    // read is left as it was.
    bool Read(void* object, const nlohmann::ordered_json& in, JsonReadContext& context) const;
    // The same into an object that is dropped when the read fails, each member read in place.
    bool ReadNew(void* object, const nlohmann::ordered_json& in, JsonReadContext& context) const;

protected:
    FieldList() = default;
    void Append(std::shared_ptr<const Field> field);

private:
    using FieldRead = bool (Field::*)(void*, const nlohmann::ordered_json&, JsonReadContext&) const;
    bool ReadWith(FieldRead read, void* object, const nlohmann::ordered_json& in, JsonReadContext& context) const;
    // The member named `name`, looked for first at `next`, which moves past the one found.
    static const nlohmann::ordered_json* FindMember(const nlohmann::ordered_json::object_t& members, std::string_view name, std::size_t& next);

    std::vector<std::shared_ptr<const Field>> m_fields;
};

} // namespace engine
