#include "engine/debug/DebugConsole.h"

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

} // namespace engine
