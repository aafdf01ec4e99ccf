#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class Engine;

// The in-game debug console: pages of named actions grouped by category, and an inspector of
// an object's declared fields. Nothing is drawn; a driver or a test lists the pages and runs
// their actions, or reads and edits the fields.
class DebugConsole {
public:
    struct Option {
        std::string name;
        std::function<void()> action;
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

    std::uint64_t AddPage(std::string category, std::vector<Option> options);
    void RemovePage(std::uint64_t id);
    const std::vector<Page>& Pages() const { return m_pages; }
    // Runs the first option of that name in that category; false when there is none.
    bool Run(std::string_view category, std::string_view option) const;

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
    std::vector<FieldView> Inspect(const void* object, std::type_index type) const;
    bool SetField(void* object, std::type_index type, std::string_view field, const nlohmann::ordered_json& value) const;

    std::vector<Page> m_pages;
    std::uint64_t m_nextId = 1;
};

} // namespace engine
