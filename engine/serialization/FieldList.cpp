/*
 * Walks a type's fields in declaration order to turn an object into JSON members and back. Both
 * reads share the loop in ReadWith and differ only in the Field method handed to it. Append keeps
 * names unique, which Write relies on because it adds members without a duplicate search.
 */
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
    return ReadWith(&Field::Read, object, in, context);
}

bool FieldList::ReadNew(void* object, const nlohmann::ordered_json& in, JsonReadContext& context) const
{
    return ReadWith(&Field::ReadInPlace, object, in, context);
}

bool FieldList::ReadWith(FieldRead read, void* object, const nlohmann::ordered_json& in, JsonReadContext& context) const
{
    if (!in.is_object()) return context.FailExpected("an object", in);
    const auto& members = in.get_ref<const nlohmann::ordered_json::object_t&>();
    std::size_t next = 0;
    for (const auto& field : m_fields) {
        if (field->IsWriteOnly()) continue;
        const nlohmann::ordered_json* member = FindMember(members, field->Name(), next);
        // Null counts as absent here, so the field's codec is not called and the member keeps its
        // value.
        if (!member || member->is_null()) continue;
        auto scope = context.Enter(field->Name());
        // Stops at the first failure; fields read before it keep their new values.
        if (!((*field).*read)(object, *member, context)) return false;
    }
    return true;
}

const nlohmann::ordered_json* FieldList::FindMember(const nlohmann::ordered_json::object_t& members, std::string_view name, std::size_t& next)
{
    // Stored text lists the fields in declaration order, so the member after the last one found
    // is nearly always the one asked for. Parsed keys are unique: the first match is the only one.
    const auto first = members.begin();
    // With fields A, B, C and members A, C: A is found at 0 and next becomes 1; B misses there and
    // in the full search, leaving next at 1; C then matches at once.
    if (next < members.size() && first[next].first == name) return &first[next++].second;
    const auto found = std::find_if(first, members.end(), [name](const auto& member) { return member.first == name; });
    if (found == members.end()) return nullptr;
    next = static_cast<std::size_t>(found - first) + 1;
    return &found->second;
}

void FieldList::Append(std::shared_ptr<const Field> field)
{
    // Base fields are appended first, so a derived field that reuses a base field's name is the
    // one dropped.
    if (Find(field->Name())) {
        Log::Error("Field '{}' is declared twice; the second one is ignored", field->Name());
        return;
    }
    m_fields.push_back(std::move(field));
}

} // namespace engine
