#pragma once

#include "engine/core/Event.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class Engine;

// An option container whose shown values change by themselves: it names the property that
// changed, and the console reads that option again.
class INotifyPropertyChanged {
public:
    virtual ~INotifyPropertyChanged() = default;
    virtual Event<const std::string&>& PropertyChanged() = 0;
};

// The in-game debug console: pages of options grouped by category, and an inspector of an
// object's declared fields. Nothing is drawn; a driver or a test lists the pages, presses the
// buttons, reads the shown values and edits the editable ones.
class DebugConsole {
public:
    // The page of options that name no category.
    static constexpr const char* DefaultCategory = "Default";

    enum class OptionKind { Button, Toggle, Number, Choice, Value };

    // One entry of a page. Buttons press `action`; the other kinds show what `read` gave when
    // the page was added, last edited or last refreshed, and the editable ones (toggle: a bool,
    // number: an integer, choice: an index into `choices`) take a checked value through `write`.
    struct Option {
        Option() = default;
        // A button.
        Option(std::string name, std::function<void()> press);

        std::string name;
        std::function<void()> action;
        OptionKind kind = OptionKind::Button;
        std::string category;
        std::function<nlohmann::ordered_json()> read;
        std::function<void(const nlohmann::ordered_json&)> write;
        std::vector<std::string> choices;
        nlohmann::ordered_json shown;

        static Option Button(std::string category, std::string name, std::function<void()> press);
        static Option Toggle(std::string category, std::string name, std::function<bool()> read, std::function<void(bool)> write);
        static Option Number(std::string category, std::string name, std::function<int()> read, std::function<void(int)> write);
        static Option Choice(std::string category, std::string name, std::vector<std::string> choices, std::function<int()> read,
            std::function<void(int)> write);
        static Option Value(std::string category, std::string name, std::function<std::string()> read);
    };
    struct Page {
        std::uint64_t id;
        std::string category;
        std::vector<Option> options;
    };
    struct FieldView {
        std::string name;
        nlohmann::ordered_json value;
        bool editable;
    };

    explicit DebugConsole(Engine&) {}
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    // Every option goes to the one page of that category.
    std::uint64_t AddPage(std::string category, std::vector<Option> options);
    // One container's options, on one page per category (the default page for those without),
    // in the order the categories first come. With a source, its changes refresh them until
    // the pages are removed.
    std::uint64_t AddOptions(std::vector<Option> options, INotifyPropertyChanged* source = nullptr);
    // Every page added under the id.
    void RemovePage(std::uint64_t id);
    const std::vector<Page>& Pages() const { return m_pages; }

    // Presses the first button of that name in that category; false when there is none.
    bool Run(std::string_view category, std::string_view option) const;
    // What the first option of that name in that category shows; none for a button or no option.
    std::optional<nlohmann::ordered_json> Shown(std::string_view category, std::string_view option) const;
    // Edits the first option of that name in that category and shows the result. False, after
    // logging, for no such editable option or a value it does not take.
    bool Set(std::string_view category, std::string_view option, const nlohmann::ordered_json& value);
    // Reads again the options of that name on the pages of the id.
    void Refresh(std::uint64_t id, std::string_view property);

    // The fields of an object of a registered type, in declaration order; write-only fields are
    // left out and read-only ones are shown but not editable. Empty for an unregistered type.
    template <class T>
    std::vector<FieldView> Inspect(const T& object) const
    {
        return Inspect(dynamic_cast<const void*>(&object), typeid(object));
    }
    // False, after logging, for a field that is unknown, write-only or read-only, or a value it
    // does not take; the field is then unchanged.
    template <class T>
    bool SetField(T& object, std::string_view field, const nlohmann::ordered_json& value) const
    {
        return SetField(dynamic_cast<void*>(&object), typeid(object), field, value);
    }

private:
    Option* Find(std::string_view category, std::string_view option);
    const Option* Find(std::string_view category, std::string_view option) const;
    std::vector<FieldView> Inspect(const void* object, std::type_index type) const;
    bool SetField(void* object, std::type_index type, std::string_view field, const nlohmann::ordered_json& value) const;

    std::vector<Page> m_pages;
    std::map<std::uint64_t, Connection> m_sources;
    std::uint64_t m_nextId = 1;
};

} // namespace engine
