/*
 * Keeps one list of hooks per phase and calls them in the order they were added. Ids come from a
 * single counter, so Remove needs no phase and searches them all.
 */
#include "engine/core/FrameHooks.h"

#include <algorithm>

namespace engine {

HookId FrameHooks::Add(FramePhase phase, std::function<void()> hook)
{
    const HookId id = m_nextId++;
    m_phases[static_cast<int>(phase)].push_back({id, std::move(hook)});
    return id;
}

void FrameHooks::Remove(HookId id)
{
    for (auto& entries : m_phases) {
        for (auto& entry : entries) {
            if (entry.id != id) continue;
            if (m_running > 0) {
                entry.hook = nullptr;
                m_removedWhileRunning = true;
            } else {
                entries.erase(std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }));
            }
            return;
        }
    }
}

void FrameHooks::Run(FramePhase phase)
{
    auto& entries = m_phases[static_cast<int>(phase)];
    // A count rather than a flag, because a hook may itself run a phase.
    ++m_running;
    // Hooks added during the walk wait for the next run.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i)
        if (entries[i].hook) entries[i].hook();
    --m_running;
    // Only the outermost run sweeps out emptied entries; erasing in a nested one would shift those
    // an outer loop still indexes.
    if (m_running == 0 && m_removedWhileRunning) {
        m_removedWhileRunning = false;
        for (auto& list : m_phases)
            std::erase_if(list, [](const Entry& e) { return !e.hook; });
    }
}

} // namespace engine
