/*
 * Takes behaviours through their lifecycle and calls their frame callbacks. Activate enters a
 * behaviour in m_live and, until it has started, in m_pendingStart; RunStarts drains that queue,
 * and only started behaviours receive frame callbacks. Since a callback may enable, disable or
 * destroy others, m_live keeps its positions while m_walking is above zero: removals leave null
 * holes, which Compact closes once no walk is running.
 */
#include "engine/core/BehaviourScheduler.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneObject.h"

namespace engine {

BehaviourScheduler::BehaviourScheduler(RoutineRunner& routines)
    : m_routines(routines)
{
}

void BehaviourScheduler::Activate(Behaviour& behaviour)
{
    if (!behaviour.m_awoken) {
        // Set before the call, so a nested Activate from within Awake cannot run Awake twice.
        behaviour.m_awoken = true;
        const Ref<Behaviour> alive(&behaviour);
        behaviour.Awake();
        // Awake may destroy its own object at once (a second singleton does).
        if (!alive) return;
    }
    const SceneObject& object = behaviour.GetSceneObject();
    // Checked after Awake, which may have disabled the behaviour, deactivated its object or
    // already made it live through a nested call.
    if (!behaviour.m_enabled || behaviour.m_live || object.IsDestroying() || !object.ActiveInHierarchy()) return;
    // Marked live and registered before OnEnable, so a behaviour that disables itself there is
    // properly unregistered.
    behaviour.m_live = true;
    Register(behaviour);
    behaviour.OnEnable();
}

void BehaviourScheduler::Deactivate(Behaviour& behaviour, bool stopRoutines)
{
    if (behaviour.m_live) {
        behaviour.m_live = false;
        Unregister(behaviour);
        behaviour.OnDisable();
    }
    if (stopRoutines) m_routines.StopAllOwnedBy(behaviour);
}

void BehaviourScheduler::Destroy(Behaviour& behaviour)
{
    Deactivate(behaviour, true);
    if (behaviour.m_awoken) behaviour.OnDestroy();
    // Catches routines started during OnDestroy, after Deactivate had stopped the earlier ones.
    m_routines.StopAllOwnedBy(behaviour);
}

void BehaviourScheduler::Register(Behaviour& behaviour)
{
    behaviour.m_updateSlot = m_live.size();
    m_live.push_back(&behaviour);
    if (!behaviour.m_started) m_pendingStart.emplace_back(&behaviour);
}

void BehaviourScheduler::Unregister(Behaviour& behaviour)
{
    if (behaviour.m_updateSlot == Behaviour::NoSlot) return;
    m_live[behaviour.m_updateSlot] = nullptr;
    behaviour.m_updateSlot = Behaviour::NoSlot;
    ++m_holes;
    if (m_walking == 0) Compact();
}

void BehaviourScheduler::Compact()
{
    if (m_holes == 0) return;
    std::size_t kept = 0;
    // Closes the holes in place and keeps the order: A, null, B, null, C becomes A, B, C, with B's
    // slot going from 2 to 1 and C's from 4 to 2.
    for (Behaviour* behaviour : m_live) {
        if (!behaviour) continue;
        behaviour->m_updateSlot = kept;
        m_live[kept++] = behaviour;
    }
    m_live.resize(kept);
    m_holes = 0;
}

template <class Call>
void BehaviourScheduler::ForEachLive(Call call)
{
    ++m_walking;
    // Behaviours enabled during the walk get their first call next frame, after their Start.
    const std::size_t count = m_live.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index because a callback may append to m_live and move its storage.
        Behaviour* behaviour = m_live[i];
        if (behaviour && behaviour->m_started) call(*behaviour);
    }
    // Only the outermost walk compacts; doing so in a nested one would shift entries under the
    // outer index.
    if (--m_walking == 0) Compact();
}

void BehaviourScheduler::RunStarts()
{
    // Start may enable further behaviours; they start in this same pass.
    while (!m_pendingStart.empty()) {
        // Swapped out because Start may append to m_pendingStart through Register while this batch
        // is walked.
        m_startBuffer.swap(m_pendingStart);
        for (const Ref<Behaviour>& pending : m_startBuffer) {
            Behaviour* behaviour = pending.Get();
            // A behaviour switched off and on before its Start is queued twice, and m_started
            // skips the second entry. One that is off now is dropped here and queued again by
            // Register when next enabled.
            if (!behaviour || !behaviour->m_live || behaviour->m_started) continue;
            behaviour->m_started = true;
            behaviour->Start();
        }
        m_startBuffer.clear();
    }
}

void BehaviourScheduler::RunFixedUpdate()
{
    ForEachLive([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}

void BehaviourScheduler::RunUpdate()
{
    ForEachLive([](Behaviour& behaviour) { behaviour.Update(); });
}

void BehaviourScheduler::RunLateUpdate()
{
    ForEachLive([](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void BehaviourScheduler::BroadcastPause(bool paused)
{
    ForEachLive([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void BehaviourScheduler::BroadcastQuit()
{
    ForEachLive([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

} // namespace engine
