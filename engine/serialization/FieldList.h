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
    // their defaults, unknown members and write-only fields are skipped.
    bool Read(void* object, const nlohmann::ordered_json& in, JsonReadContext& context) const;

protected:
    FieldList() = default;
    void Append(std::shared_ptr<const Field> field);

private:
    std::vector<std::shared_ptr<const Field>> m_fields;
};

} // namespace engine
