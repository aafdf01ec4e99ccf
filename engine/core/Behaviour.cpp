/*
 * Holds the enabled switch and routine calls of a behaviour and forwards the work to the engine's
 * scheduler and routine runner. m_enabled is only the setting; m_live, kept by the scheduler,
 * tells whether the behaviour is really running.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled)
{
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    const SceneObject& object = GetSceneObject();
    // On an inactive object only the flag changes; BehaviourScheduler::Activate reads it later.
    if (object.IsDestroying() || !object.ActiveInHierarchy()) return;
    BehaviourScheduler& behaviours = Engine::Current().Behaviours();
    if (enabled) behaviours.Activate(*this);
    else behaviours.Deactivate(*this, false);
}

bool Behaviour::IsActiveAndEnabled() const
{
    return m_live;
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    // Only the object's state counts here, so a disabled behaviour on an active object can still
    // start routines.
    if (!GetSceneObject().ActiveInHierarchy() || GetSceneObject().IsDestroying()) {
        Log::Error("Routine couldn't be started because the scene object '{}' is inactive", GetSceneObject().Name());
        return {};
    }
    return Engine::Current().Routines().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(RoutineHandle& handle)
{
    Engine::Current().Routines().Stop(handle);
    handle = {};
}

void Behaviour::StopAllRoutines()
{
    Engine::Current().Routines().StopAllOwnedBy(*this);
}

} // namespace engine
