/*
 * Maps each stage to its own callback list, which handles ordering and changes during a walk.
 */
#include "engine/core/FrameStages.h"

namespace engine {

StageEntryId FrameStages::Add(FrameStage stage, int order, std::function<void()> system)
{
    // The connection is dropped here, which leaves the system registered; the id is then the way
    // to remove it.
    return CallbackListBase::IdOf(Connect(stage, order, std::move(system)));
}

Connection FrameStages::Connect(FrameStage stage, int order, std::function<void()> system)
{
    return m_stages[static_cast<int>(stage)].Add(std::move(system), order);
}

void FrameStages::Remove(StageEntryId id)
{
    // Ids are unique across lists, so at most one stage accepts the id.
    for (auto& stage : m_stages)
        if (stage.Remove(id)) return;
}

void FrameStages::Run(FrameStage stage)
{
    m_stages[static_cast<int>(stage)].ForEach([](const std::function<void()>& system) { system(); });
}

void FrameStages::RunRange(FrameStage first, FrameStage last)
{
    // Relies on consecutive enum values: FixedUpdate to Contacts runs 1 to 5.
    for (int stage = static_cast<int>(first); stage <= static_cast<int>(last); ++stage)
        Run(static_cast<FrameStage>(stage));
}

} // namespace engine
