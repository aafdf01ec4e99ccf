#pragma once

#include "engine/serialization/FieldTable.h"

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FrameStages.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays an AnimatorGraph on its scene object. While the animator is active and enabled it
// evaluates once per frame in the animation phase; disabling it (or its object) pauses it in
// place, with its states and parameters kept. Only Rebind or a new graph starts it over.
//
// One evaluation, layer by layer:
//  - the first evaluation after a graph is set (or after Rebind) first enters each layer's
//    default state: OnStateEnter, then the state's events at time 0;
//  - the current state's time advances by dt × speed × the state's speed; its events that the
//    step passes fire (once per loop passed), then its behaviours' OnStateUpdate runs;
//  - transitions are checked, from any state first, then the state's own, in authored order;
//    the first whose conditions (and exit time) hold is taken: its triggers are reset, the old
//    state's behaviours get OnStateExit, the new one starts at time 0 and its behaviours get
//    OnStateEnter, then its events at time 0 fire. A transition's duration is not played: the
//    switch happens at once, and a layer takes at most one transition per evaluation.
// Setting a parameter never evaluates; the change is seen by the next evaluation, Update(0)
// included. An exit time is reached once the state's time is at or past it; in a looping state
// only when a step passes it (exitTime, exitTime + 1, ...). A state of length 0 stands at its
// end (time 1) from the moment it is entered, does not loop, and fires all its events then.
// Destroying the animator exits no state: behaviours that hold subscriptions drop them in their
// destructors.
class Animator : public Behaviour {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    // Templates name the graph by "Controller" (see AnimatorControllers); it is set as the
    // animator wakes, unless a graph was set before.
    static const FieldTable<Animator>& Fields();

    // Makes this animator's state behaviours and resets its parameters; the current states of a
    // previous graph are exited first. The default states are entered by the next evaluation.
    void SetGraph(std::shared_ptr<const AnimatorGraph> graph);
    // Takes the graph the template names, unless one is set: done as it wakes, or earlier by
    // whoever needs its state behaviours before that.
    void LoadController();
    const std::shared_ptr<const AnimatorGraph>& Graph() const { return m_graph; }
    // Exits the current states and resets the parameters; the default states are entered again
    // by the next evaluation. The state behaviours stay the same objects.
    void Rebind();
    // True once the default states have been entered.
    bool IsInitialized() const { return m_initialized; }

    // A humanoid animator has a bone map (templates give it as "HumanBones": bone role → object)
    // and runs an IK pass after each evaluation: in the frame's IK stage, or at once after a
    // manual Update. The rig holds the IK goals that receivers set during the pass.
    void SetHumanBones(const HumanoidRig::BoneMap& bones);
    bool IsHuman() const { return m_humanoid != nullptr; }
    HumanoidRig* Humanoid() const { return m_humanoid.get(); }
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    // The IK callbacks of this object's enabled IAnimatorIKReceiver behaviours, then the solver.
    void RunIKPass();

    // Unknown names and names of another kind warn once per name and change nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    // Reads triggers too.
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    float Speed() const { return m_speed; }
    // Negative speeds count as 0: the animator does not play backwards.
    void SetSpeed(float speed);
    UpdateMode GetUpdateMode() const { return m_updateMode; }
    void SetUpdateMode(UpdateMode mode) { m_updateMode = mode; }

    int LayerCount() const;
    // Empty (no name) before the animator is initialized or for a layer that does not exist.
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;

    // Evaluates now by deltaTime seconds (0 takes due transitions without moving time). Does
    // nothing while the animator is not active and enabled, or from inside its own evaluation.
    void Update(float deltaTime);

    // This animator's state behaviours of type T, in graph order.
    template <class T>
    std::vector<T*> GetBehaviours() const;

protected:
    using Behaviour::Update;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerPlayback {
        int state = 0;
        double time = 0.0; // normalized
    };

    // -1, after a warning the first time for the name, when there is no such parameter of that type.
    int ParameterOf(std::string_view name, AnimatorParameterType type, bool acceptTrigger = false) const;
    // False, with an error, from inside this animator's own evaluation.
    bool NotEvaluating(std::string_view action) const;
    void ResetParameters();
    void ExitCurrentStates();

    void Evaluate(float deltaTime);
    void EnterDefaultStates();
    void EvaluateLayer(int layer, double step);
    const AnimatorTransition* FindTransition(int layer, double previousTime) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool ExitTimeReached(const AnimatorTransition& transition, const AnimatorState& state, double previousTime,
        double time) const;
    void TakeTransition(int layer, const AnimatorTransition& transition);
    void EnterState(int layer, int state);

    enum class Callback { Enter, Update, Exit };
    void CallBehaviours(int layer, Callback callback);
    // Fires the events passed by moving from `from` to `to`; `from` itself counts when entering.
    void FireEvents(const AnimatorState& state, double from, double to, bool entering);
    void Deliver(const AnimatorState& state, const AnimationEvent& event);

    const AnimatorState& StateOf(int layer) const;
    AnimatorStateInfo InfoOf(int layer) const;

    std::string m_controller;
    std::map<std::string, Ref<Transform>> m_humanBones;
    std::unique_ptr<HumanoidRig> m_humanoid;
    std::vector<Ref<Behaviour>> m_ikReceivers; // kept to spare an allocation each pass
    std::shared_ptr<const AnimatorGraph> m_graph;
    std::vector<std::unique_ptr<StateBehaviour>> m_behaviours; // flat, in graph order
    std::vector<double> m_values;                              // by parameter index
    std::vector<LayerPlayback> m_layers;
    mutable std::vector<std::string> m_warnedParameters;
    std::vector<std::string> m_warnedEvents;
    float m_speed = 1.0f;
    UpdateMode m_updateMode = UpdateMode::Normal;
    bool m_initialized = false;
    bool m_evaluating = false;
    StageEntryId m_frameHook = 0;
};

template <class T>
std::vector<T*> Animator::GetBehaviours() const
{
    std::vector<T*> found;
    for (const auto& behaviour : m_behaviours)
        if (auto* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
    return found;
}

} // namespace engine
