#include "engine/serialization/FieldList.h"

#include "engine/log/Log.h"
#include "engine/serialization/JsonCodec.h"

#include <algorithm>

namespace engine {

const Field* FieldList::Find(std::string_view name) const
{
    const auto found = std::find_if(m_fields.begin(), m_fields.end(), [name](const auto& field) { return field->Name() == name; });
    return found == m_fields.end() ? nullptr : found->get();
}

void FieldList::Write(const void* object, nlohmann::ordered_json& out) const
{
    // One allocation for the members rather than one per doubling.
    if (out.is_object()) out.get_ref<nlohmann::ordered_json::object_t&>().reserve(out.size() + m_fields.size());
    for (const auto& field : m_fields) {
        nlohmann::ordered_json value;
        field->Write(object, value);
        if (!value.is_null()) AppendJsonMember(out, field->Name(), std::move(value));
    }
}

bool FieldList::Read(void* object, const nlohmann::ordered_json& in, JsonReadContext& context) const
{
    if (!in.is_object()) return context.FailExpected("an object", in);
    for (const auto& field : m_fields) {
        if (field->IsWriteOnly()) continue;
        const auto member = in.find(field->Name());
        if (member == in.end() || member->is_null()) continue;
        auto scope = context.Enter(field->Name());
        if (!field->Read(object, *member, context)) return false;
    }
    return true;
}

void FieldList::Append(std::shared_ptr<const Field> field)
{
    if (Find(field->Name())) {
        Log::Error("Field '{}' is declared twice; the second one is ignored", field->Name());
        return;
    }
    m_fields.push_back(std::move(field));
}

} // namespace engine
