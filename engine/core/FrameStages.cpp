#include "engine/core/FrameStages.h"

#include <algorithm>

namespace engine {

StageEntryId FrameStages::Add(FrameStage stage, int order, std::function<void()> system)
{
    const StageEntryId id = m_nextId++;
    Stage& target = m_stages[static_cast<int>(stage)];
    Entry entry{id, order, std::move(system)};
    // The walk in progress keeps its list as it is.
    if (target.running > 0) target.added.push_back(std::move(entry));
    else Insert(target.entries, std::move(entry));
    return id;
}

void FrameStages::Remove(StageEntryId id)
{
    for (Stage& stage : m_stages) {
        for (std::vector<Entry>* list : {&stage.entries, &stage.added}) {
            const auto found = std::find_if(list->begin(), list->end(), [id](const Entry& e) { return e.id == id; });
            if (found == list->end()) continue;
            if (stage.running > 0) {
                // Erased once the walk is over, so a system can remove itself while it runs.
                found->removed = true;
                stage.hasRemoved = true;
            } else {
                list->erase(found);
            }
            return;
        }
    }
}

void FrameStages::Run(FrameStage stage)
{
    Stage& running = m_stages[static_cast<int>(stage)];
    ++running.running;
    // Entries do not move during the walk: additions wait in `added`, removals are only marked.
    for (const Entry& entry : running.entries)
        if (!entry.removed) entry.system();
    if (--running.running == 0) Settle(running);
}

void FrameStages::RunRange(FrameStage first, FrameStage last)
{
    for (int stage = static_cast<int>(first); stage <= static_cast<int>(last); ++stage)
        Run(static_cast<FrameStage>(stage));
}

void FrameStages::Insert(std::vector<Entry>& entries, Entry entry)
{
    const auto at = std::upper_bound(entries.begin(), entries.end(), entry.order,
        [](int order, const Entry& e) { return order < e.order; });
    entries.insert(at, std::move(entry));
}

void FrameStages::Settle(Stage& stage)
{
    if (stage.hasRemoved) {
        std::erase_if(stage.entries, [](const Entry& e) { return e.removed; });
        std::erase_if(stage.added, [](const Entry& e) { return e.removed; });
        stage.hasRemoved = false;
    }
    for (Entry& entry : stage.added) Insert(stage.entries, std::move(entry));
    stage.added.clear();
}

} // namespace engine
