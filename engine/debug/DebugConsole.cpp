#include "engine/debug/DebugConsole.h"

#include "engine/log/Log.h"
#include "engine/serialization/TypeRegistry.h"

#include <algorithm>

namespace engine {

std::uint64_t DebugConsole::AddPage(std::string category, std::vector<Option> options)
{
    const std::uint64_t id = m_nextId++;
    m_pages.push_back({id, std::move(category), std::move(options)});
    return id;
}

void DebugConsole::RemovePage(std::uint64_t id)
{
    std::erase_if(m_pages, [id](const Page& page) { return page.id == id; });
}

bool DebugConsole::Run(std::string_view category, std::string_view option) const
{
    for (const Page& page : m_pages) {
        if (page.category != category) continue;
        for (const Option& entry : page.options) {
            if (entry.name != option) continue;
            if (entry.action) entry.action();
            return true;
        }
    }
    return false;
}

std::vector<DebugConsole::FieldView> DebugConsole::Inspect(const void* object, std::type_index type) const
{
    std::vector<FieldView> fields;
    const TypeInfo* info = TypeRegistry::Global().Find(type);
    if (!info) return fields;
    for (const auto& field : info->fields->All())
        if (!field->IsWriteOnly()) fields.push_back({field->Name(), field->Get(object), !field->IsReadOnly()});
    return fields;
}

bool DebugConsole::SetField(void* object, std::type_index type, std::string_view field, const nlohmann::ordered_json& value) const
{
    const TypeInfo* info = TypeRegistry::Global().Find(type);
    const Field* found = info ? info->fields->Find(field) : nullptr;
    if (!found) {
        Log::Error("Debug console: '{}' has no field '{}'", TypeRegistry::Global().NameOf(type), field);
        return false;
    }
    std::string error;
    return found->Set(object, value, error);
}

} // namespace engine
