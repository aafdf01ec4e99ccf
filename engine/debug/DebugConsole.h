#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// The in-game debug console: pages of named actions grouped by category. Nothing is drawn; a
// driver or a test lists the pages and runs their actions.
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

    explicit DebugConsole(Engine&) {}

    std::uint64_t AddPage(std::string category, std::vector<Option> options);
    void RemovePage(std::uint64_t id);
    const std::vector<Page>& Pages() const { return m_pages; }
    // Runs the first option of that name in that category; false when there is none.
    bool Run(std::string_view category, std::string_view option) const;

private:
    std::vector<Page> m_pages;
    std::uint64_t m_nextId = 1;
};

} // namespace engine
