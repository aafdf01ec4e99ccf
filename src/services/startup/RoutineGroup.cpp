/*
 * Keeps the subscription of each running routine under its own id, so that the routine's end can
 * remove it and the destructor can dispose of the rest.
 */
#include "services/startup/RoutineGroup.h"

#include "engine/reactive/Observables.h"

#include <memory>
#include <utility>

namespace Orvex::Core::Services {

RoutineGroup::~RoutineGroup()
{
    // The map is emptied first, so an end callback raised while disposing cannot erase from the
    // map being walked.
    for (auto& [id, running] : std::exchange(m_running, {}))
        if (running) running->Dispose();
}

void RoutineGroup::Start(std::function<engine::Routine()> routine)
{
    const std::uint64_t id = m_nextId++;
    auto ended = std::make_shared<bool>(false);
    auto subscription = engine::Observables::FromRoutine(std::move(routine)).Subscribe([this, id, ended](const engine::Unit&) {
        *ended = true;
        m_running.erase(id);
    });
    // A routine that ended inside Start is already done with.
    if (!*ended) m_running[id] = std::move(subscription);
}

} // namespace Orvex::Core::Services
