#pragma once

#include "engine/core/Routine.h"
#include "engine/reactive/Disposable.h"

#include <cstdint>
#include <functional>
#include <map>

namespace Orvex::Core::Services {

// Routines a service runs without a scene object; those still running stop with the group, so
// none outlives the service it works for.
class RoutineGroup {
public:
    RoutineGroup() = default;
    ~RoutineGroup();
    RoutineGroup(const RoutineGroup&) = delete;
    RoutineGroup& operator=(const RoutineGroup&) = delete;

    void Start(std::function<engine::Routine()> routine);

private:
    std::map<std::uint64_t, engine::Subscription> m_running;
    std::uint64_t m_nextId = 1;
};

} // namespace Orvex::Core::Services
