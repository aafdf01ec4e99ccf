/*
 * Holds named options grouped into pages and lets callers press, read and change them by category
 * and name. Typed callbacks are wrapped so that values pass through as JSON, and a value is
 * checked against the option's kind before it reaches a write callback. Each option caches the
 * value it shows, refreshed when it is added, when it is set and when its source reports a change
 * of the property with its name. Registered types can also be inspected and edited field by field
 * through the type registry.
 */
#include "engine/debug/DebugConsole.h"

#include "engine/log/Log.h"
#include "engine/serialization/TypeRegistry.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

using nlohmann::ordered_json;

namespace {

// The value an editable option takes, as its write wants it; none when it takes no such value.
std::optional<ordered_json> Checked(const DebugConsole::Option& option, const ordered_json& value)
{
    switch (option.kind) {
    case DebugConsole::OptionKind::Toggle:
        if (value.is_boolean()) return value;
        return std::nullopt;
    case DebugConsole::OptionKind::Number:
        // The range is tested at 64 bits because the write callback takes an int, which a larger
        // value would not fit.
        if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min()
            && value.get<std::int64_t>() <= std::numeric_limits<int>::max())
            return value;
        return std::nullopt;
    // Accepts a choice by name or by index and hands on an index. With the choices "Low" and
    // "High", "High" becomes 1, an index of 1 stays 1, and 2 is refused.
    case DebugConsole::OptionKind::Choice: {
        const auto& choices = option.choices;
        if (value.is_string()) {
            const auto found = std::find(choices.begin(), choices.end(), value.get<std::string>());
            if (found != choices.end()) return static_cast<int>(found - choices.begin());
        } else if (value.is_number_integer() && value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() < static_cast<std::int64_t>(choices.size())) {
            return value;
        }
        return std::nullopt;
    }
    case DebugConsole::OptionKind::Button:
    case DebugConsole::OptionKind::Value:
        break;
    }
    return std::nullopt;
}

// Copies the current value into the cache; an option without a reader, such as a button, is left
// alone.
void Show(DebugConsole::Option& option)
{
    if (option.read) option.shown = option.read();
}

} // namespace

DebugConsole::Option::Option(std::string name, std::function<void()> press)
    : name(std::move(name))
    , action(std::move(press))
{
}

DebugConsole::Option DebugConsole::Option::Button(std::string category, std::string name, std::function<void()> press)
{
    Option option(std::move(name), std::move(press));
    option.category = std::move(category);
    return option;
}

// Both callbacks must be callable: the wrappers around them are never empty, and AddOptions calls
// the reader at once.
DebugConsole::Option DebugConsole::Option::Toggle(
    std::string category, std::string name, std::function<bool()> read, std::function<void(bool)> write)
{
    Option option = Value(std::move(category), std::move(name), {});
    option.kind = OptionKind::Toggle;
    option.read = [read = std::move(read)] { return ordered_json(read()); };
    // The conversion relies on Checked having confirmed a boolean, as get throws on a value of
    // another type.
    option.write = [write = std::move(write)](const ordered_json& value) { write(value.get<bool>()); };
    return option;
}

DebugConsole::Option DebugConsole::Option::Number(
    std::string category, std::string name, std::function<int()> read, std::function<void(int)> write)
{
    Option option = Value(std::move(category), std::move(name), {});
    option.kind = OptionKind::Number;
    option.read = [read = std::move(read)] { return ordered_json(read()); };
    option.write = [write = std::move(write)](const ordered_json& value) { write(value.get<int>()); };
    return option;
}

DebugConsole::Option DebugConsole::Option::Choice(
    std::string category, std::string name, std::vector<std::string> choices, std::function<int()> read, std::function<void(int)> write)
{
    // A choice is a number underneath, its index into the list, so read and write deal in indices
    // and not in names.
    Option option = Number(std::move(category), std::move(name), std::move(read), std::move(write));
    option.kind = OptionKind::Choice;
    option.choices = std::move(choices);
    return option;
}

DebugConsole::Option DebugConsole::Option::Value(std::string category, std::string name, std::function<std::string()> read)
{
    Option option;
    option.name = std::move(name);
    option.kind = OptionKind::Value;
    option.category = std::move(category);
    // Wrapping an empty function would make a reader that looks set but throws when called, so
    // none is stored.
    if (read) option.read = [read = std::move(read)] { return ordered_json(read()); };
    return option;
}

DebugConsole::~DebugConsole()
{
    // The connected callbacks hold a pointer to this console and must not outlive it.
    for (auto& [id, connection] : m_sources) connection.Release();
}

std::uint64_t DebugConsole::AddPage(std::string category, std::vector<Option> options)
{
    // Overrides any category the options came with, so they all land on the same page.
    for (Option& option : options) option.category = category;
    return AddOptions(std::move(options));
}

// Options of one call are grouped by category into pages that share one id, so RemovePage takes
// them all away together. Options in categories A, B, A make two pages, the first holding two
// options.
std::uint64_t DebugConsole::AddOptions(std::vector<Option> options, INotifyPropertyChanged* source)
{
    const std::uint64_t id = m_nextId++;
    const std::size_t first = m_pages.size();
    for (Option& option : options) {
        if (option.category.empty()) option.category = DefaultCategory;
        Show(option);
        // The search begins at the pages of this call. Joining an older page of the same category
        // would tie these options to another id, and they would be removed and refreshed with it.
        const auto page = std::find_if(m_pages.begin() + static_cast<std::ptrdiff_t>(first), m_pages.end(),
            [&](const Page& candidate) { return candidate.category == option.category; });
        if (page != m_pages.end()) page->options.push_back(std::move(option));
        else m_pages.push_back({id, option.category, {std::move(option)}});
    }
    // The id is captured rather than a page pointer, since m_pages may move its elements as it
    // grows.
    if (source) m_sources[id] = source->PropertyChanged().Connect([this, id](const std::string& property) { Refresh(id, property); });
    return id;
}

void DebugConsole::RemovePage(std::uint64_t id)
{
    std::erase_if(m_pages, [id](const Page& page) { return page.id == id; });
    // Not every id has a source, so a missing connection is normal. An unknown id changes nothing.
    if (const auto found = m_sources.find(id); found != m_sources.end()) {
        found->second.Release();
        m_sources.erase(found);
    }
}

// True means the button was found, even if it has no action to run.
bool DebugConsole::Run(std::string_view category, std::string_view option) const
{
    const Option* found = Find(category, option);
    if (!found || found->kind != OptionKind::Button) return false;
    if (found->action) found->action();
    return true;
}

std::optional<ordered_json> DebugConsole::Shown(std::string_view category, std::string_view option) const
{
    const Option* found = Find(category, option);
    if (!found || found->kind == OptionKind::Button) return std::nullopt;
    // This is the cached value: a change the option was not told about does not appear here until
    // the next refresh or Set.
    return found->shown;
}

bool DebugConsole::Set(std::string_view category, std::string_view option, const ordered_json& value)
{
    Option* found = Find(category, option);
    // Buttons and plain values have no write callback, so they are refused here like unknown
    // names.
    if (!found || !found->write) {
        Log::Error("Debug console: no editable option '{}' on the page '{}'", option, category);
        return false;
    }
    const std::optional<ordered_json> checked = Checked(*found, value);
    if (!checked) {
        Log::Error("Debug console: '{}' does not take {}", option, value.dump());
        return false;
    }
    found->write(*checked);
    // Reads back after writing, so the cache holds what the owner made of the value, for example
    // after limiting it, and not what was asked for.
    Show(*found);
    return true;
}

void DebugConsole::Refresh(std::uint64_t id, std::string_view property)
{
    for (Page& page : m_pages) {
        if (page.id != id) continue;
        for (Option& option : page.options)
            if (option.name == property) Show(option);
    }
}

DebugConsole::Option* DebugConsole::Find(std::string_view category, std::string_view option)
{
    return const_cast<Option*>(std::as_const(*this).Find(category, option));
}

const DebugConsole::Option* DebugConsole::Find(std::string_view category, std::string_view option) const
{
    // Matches the name AddOptions gives to options without a category. If several pages hold the
    // same category and option name, the one added first is found.
    if (category.empty()) category = DefaultCategory;
    for (const Page& page : m_pages) {
        if (page.category != category) continue;
        for (const Option& entry : page.options)
            if (entry.name == option) return &entry;
    }
    return nullptr;
}

// The object is passed untyped, so it must really be of the given type. An unregistered type gives
// an empty list, and write-only fields are left out because they cannot be read.
std::vector<DebugConsole::FieldView> DebugConsole::Inspect(const void* object, std::type_index type) const
{
    std::vector<FieldView> fields;
    const TypeInfo* info = TypeRegistry::Global().Find(type);
    if (!info) return fields;
    for (const auto& field : info->fields->All())
        if (!field->IsWriteOnly()) fields.push_back({field->Name(), field->Get(object), !field->IsReadOnly()});
    return fields;
}

// An unregistered type and an unknown field both end in the same logged failure; otherwise the
// field itself decides whether it takes the value.
bool DebugConsole::SetField(void* object, std::type_index type, std::string_view field, const ordered_json& value) const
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
