#pragma once

#include "engine/core/Component.h"
#include "engine/core/IInjectable.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <limits>

namespace engine {

struct Collision;
class Collider;

// A component with a lifecycle. The callbacks run in the frame order that Engine::Step writes down.
// Behaviours that need services override Inject; the container calls it when it injects a tree.
class Behaviour : public Component, public IInjectable {
public:
    void Inject(Injector&) override {}

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine's first step at once; later steps run in the routines phase of the frame.
    // The routine stops when this behaviour's object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    // After animators and the IK pass have run.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}

private:
    friend class BehaviourScheduler;
    friend class SceneObject;
    friend class RoutineRunner;
    friend class ContactDispatcher; // physics delivers collision and trigger begins

    static constexpr std::size_t NoSlot = std::numeric_limits<std::size_t>::max();

    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_live = false; // between OnEnable and OnDisable
    std::size_t m_updateSlot = NoSlot;
    int m_routineCount = 0;
};

} // namespace engine
