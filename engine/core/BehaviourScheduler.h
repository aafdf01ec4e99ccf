#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class RoutineRunner;

// Owns the lifecycle transitions of behaviours and calls their per-frame callbacks.
class BehaviourScheduler {
public:
    explicit BehaviourScheduler(RoutineRunner& routines);

    // Awake once, then OnEnable when the behaviour is enabled.
    void Activate(Behaviour& behaviour);
    // OnDisable; routines stop when the object itself goes inactive or is destroyed.
    void Deactivate(Behaviour& behaviour, bool stopRoutines);
    // OnDestroy, for a behaviour that was ever awake; stops its routines.
    void Destroy(Behaviour& behaviour);

    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void BroadcastPause(bool paused);
    void BroadcastQuit();

private:
    template <class Call>
    void ForEachLive(Call call);
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void Compact();

    RoutineRunner& m_routines;
    // Live behaviours in the order they were enabled; removed ones leave a hole until the walk ends.
    std::vector<Behaviour*> m_live;
    std::vector<Ref<Behaviour>> m_pendingStart;
    std::vector<Ref<Behaviour>> m_startBuffer;
    std::size_t m_holes = 0;
    int m_walking = 0;
};

} // namespace engine
