/*
 * Plays an animator graph on a scene object: it advances time on each layer, switches states,
 * calls state behaviours and delivers clip events. Awake loads the controller, and OnEnable adds a
 * frame callback that evaluates the graph and then schedules the inverse kinematics pass; Update
 * does both at once when called by hand. The graph is const, while parameter values, layer
 * playback and behaviour instances live here, in vectors indexed in step with it. m_evaluating is
 * set while layers are stepped or exited, and a new graph, a rebind or a nested Update is refused
 * meanwhile. m_initialized tells whether the default states have been entered.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorControllers.h"

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/animation/IAnimatorIKReceiver.h"
#include "engine/animation/InverseKinematicsPass.h"
#include "engine/assets/RefCodec.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// True the first time a name is seen.
bool FirstTime(std::vector<std::string>& seen, std::string_view name)
{
    // The lists passed in are emptied by SetGraph, so a name is reported once per graph rather
    // than once per frame.
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) return false;
    seen.emplace_back(name);
    return true;
}

} // namespace

const FieldTable<Animator>& Animator::Fields()
{
    static const auto table
        = FieldTable<Animator>{}.Add("Controller", &Animator::m_controller).Add("HumanBones", &Animator::m_humanBones);
    return table;
}

// A rig already set through SetHumanBones wins over the authored bones. An unknown bone name is
// logged and skipped, an empty reference is skipped silently, and the rig is built from the rest.
void Animator::Awake()
{
    LoadController();
    if (m_humanoid || m_humanBones.empty()) return;
    HumanoidRig::BoneMap bones;
    for (const auto& [name, transform] : m_humanBones) {
        const auto bone = HumanBodyBoneNamed(name);
        if (!bone) Log::Error("Animator on '{}': no humanoid bone is called '{}'", GetSceneObject().Name(), name);
        else if (transform) bones[*bone] = transform.Get();
    }
    SetHumanBones(bones);
}

void Animator::SetHumanBones(const HumanoidRig::BoneMap& bones)
{
    m_humanoid = std::make_unique<HumanoidRig>(GetTransform(), bones);
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const
{
    return m_humanoid ? m_humanoid->GetBoneTransform(bone) : nullptr;
}

// Does nothing without a humanoid rig. The rig runs the callback inside its own pass, and the
// receivers are called from there.
void Animator::RunIKPass()
{
    if (!m_humanoid) return;
    m_humanoid->RunPass([this] {
        // Listed first, so a receiver that adds or removes components does not upset the walk.
        m_ikReceivers.clear();
        for (const auto& component : GetSceneObject().Components())
            if (auto* behaviour = ComponentCast<Behaviour>(component.get()); behaviour && ComponentCast<IAnimatorIKReceiver>(behaviour))
                m_ikReceivers.emplace_back(behaviour);
        // Each receiver is checked again just before its call, since an earlier one may have
        // destroyed or disabled it.
        for (const Ref<Behaviour>& receiver : m_ikReceivers)
            if (Behaviour* live = receiver.Get(); live && live->IsActiveAndEnabled())
                ComponentCast<IAnimatorIKReceiver>(live)->OnAnimatorIK(0);
    });
}

// A graph set from code before Awake is kept. If the controller cannot be found, the animator
// stays without a graph and Evaluate returns at once.
void Animator::LoadController()
{
    if (m_graph || m_controller.empty()) return;
    if (auto graph = Engine::Current().Extension<AnimatorControllers>().Get(m_controller)) SetGraph(std::move(graph));
}

void Animator::OnEnable()
{
    m_frameHook = Engine::Current().Stages().Add(FrameStage::Animation, StageOrder::Animators, [this] {
        const engine::Time& time = Engine::Current().Time();
        Evaluate(m_updateMode == UpdateMode::UnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
        if (m_humanoid) InverseKinematicsPass::Current().Schedule(*this);
    });
}

// Only the frame callback goes. Graph, states and parameters stay, so enabling again resumes where
// playback stopped.
void Animator::OnDisable()
{
    Engine::Current().Stages().Remove(m_frameHook);
    m_frameHook = 0;
}

// The old states are exited first, while their graph and behaviours still exist. A null graph
// leaves the animator empty.
void Animator::SetGraph(std::shared_ptr<const AnimatorGraph> graph)
{
    if (!NotEvaluating("take a new graph")) return;
    ExitCurrentStates();
    m_behaviours.clear();
    m_layers.clear();
    m_warnedParameters.clear();
    m_warnedEvents.clear();
    m_graph = std::move(graph);
    if (!m_graph) {
        m_values.clear();
        return;
    }

    m_behaviours.reserve(static_cast<std::size_t>(m_graph->BehaviourCount()));
    for (const AnimatorLayer& layer : m_graph->Layers()) {
        // The default state is only recorded here; its Enter callbacks wait for the next
        // evaluation.
        m_layers.push_back({layer.defaultState, 0.0});
        for (const AnimatorState& state : layer.states) {
            for (const AuthoredStateBehaviour& authored : state.behaviours) {
                std::unique_ptr<StateBehaviour> behaviour = authored.factory();
                std::string problem;
                if (!behaviour) {
                    Log::Error("State behaviour '{}' of state '{}' could not be made", authored.type, state.name);
                    behaviour = std::make_unique<StateBehaviour>(); // keeps the flat indices in step
                } else if (!behaviour->ReadFields(authored.fields, problem)) {
                    // The behaviour is kept and will still be called, with whatever fields it has.
                    Log::Error("State behaviour '{}' of state '{}' rejected its fields: {}", authored.type, state.name, problem);
                }
                // Pushed in layer, state, behaviour order, the order CallBehaviours relies on: a
                // state with firstBehaviour 3 and two behaviours owns entries 3 and 4.
                m_behaviours.push_back(std::move(behaviour));
            }
        }
    }
    ResetParameters();
}

// Returns to the default states and parameter values, but keeps the behaviour instances with
// whatever they hold. Enter callbacks run at the next evaluation.
void Animator::Rebind()
{
    if (!NotEvaluating("rebind")) return;
    ExitCurrentStates();
    if (!m_graph) return;
    for (std::size_t i = 0; i < m_layers.size(); ++i) m_layers[i] = {m_graph->Layers()[i].defaultState, 0.0};
    ResetParameters();
}

bool Animator::NotEvaluating(std::string_view action) const
{
    if (!m_evaluating) return true;
    Log::Error("Animator on '{}' cannot {} from inside its own evaluation", GetSceneObject().Name(), action);
    return false;
}

// Needs a graph. Values follow the order of its parameters, so one index serves both, and all
// types are stored as double, with 0 and 1 for bools and triggers.
void Animator::ResetParameters()
{
    m_values.clear();
    for (const AnimatorParameter& parameter : m_graph->Parameters()) m_values.push_back(parameter.defaultValue);
}

void Animator::ExitCurrentStates()
{
    // States that were never entered get no Exit call.
    if (!m_initialized) return;
    // Cleared before the callbacks, so GetCurrentStateInfo returns an empty info during them;
    // behaviours should read the info they are handed.
    m_initialized = false;
    m_evaluating = true;
    for (int layer = 0; layer < LayerCount(); ++layer) CallBehaviours(layer, Callback::Exit);
    m_evaluating = false;
}

// Returns the index of the parameter, or -1 if it is missing or of another type. Warnings are
// keyed by name alone, so a second kind of misuse of the same name stays silent.
int Animator::ParameterOf(std::string_view name, AnimatorParameterType type, bool acceptTrigger) const
{
    const int index = m_graph ? m_graph->FindParameter(name) : -1;
    const AnimatorParameterType found =
        index >= 0 ? m_graph->Parameters()[static_cast<std::size_t>(index)].type : AnimatorParameterType::Trigger;
    if (index >= 0 && (found == type || (acceptTrigger && found == AnimatorParameterType::Trigger))) return index;
    if (!FirstTime(m_warnedParameters, name)) return -1;
    if (index < 0) Log::Warning("Animator on '{}' has no parameter '{}'", GetSceneObject().Name(), name);
    else
        Log::Warning("Animator on '{}': parameter '{}' is of type {}, not {}", GetSceneObject().Name(), name,
            AnimatorParameterTypeName(found), AnimatorParameterTypeName(type));
    return -1;
}

// The trigger stays set until a transition that tests it is taken, or until it is reset.
void Animator::SetTrigger(std::string_view name)
{
    if (const int index = ParameterOf(name, AnimatorParameterType::Trigger); index >= 0) m_values[index] = 1.0;
}

void Animator::ResetTrigger(std::string_view name)
{
    if (const int index = ParameterOf(name, AnimatorParameterType::Trigger); index >= 0) m_values[index] = 0.0;
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (const int index = ParameterOf(name, AnimatorParameterType::Bool); index >= 0) m_values[index] = value ? 1.0 : 0.0;
}

void Animator::SetInteger(std::string_view name, int value)
{
    if (const int index = ParameterOf(name, AnimatorParameterType::Int); index >= 0) m_values[index] = value;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (const int index = ParameterOf(name, AnimatorParameterType::Float); index >= 0) m_values[index] = value;
}

// Also reads a trigger, which counts as true while it is pending.
bool Animator::GetBool(std::string_view name) const
{
    const int index = ParameterOf(name, AnimatorParameterType::Bool, true);
    return index >= 0 && m_values[index] != 0.0;
}

int Animator::GetInteger(std::string_view name) const
{
    const int index = ParameterOf(name, AnimatorParameterType::Int);
    return index >= 0 ? static_cast<int>(m_values[index]) : 0;
}

float Animator::GetFloat(std::string_view name) const
{
    const int index = ParameterOf(name, AnimatorParameterType::Float);
    return index >= 0 ? static_cast<float>(m_values[index]) : 0.0f;
}

void Animator::SetSpeed(float speed)
{
    // Negative speeds become 0, and so does NaN, because the comparison is false for it.
    m_speed = speed > 0.0f ? speed : 0.0f;
}

int Animator::LayerCount() const
{
    return static_cast<int>(m_layers.size());
}

// The info is empty until the first evaluation has entered the default states. A layer out of
// range is logged as an error.
AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const
{
    if (layer < 0 || layer >= LayerCount()) {
        Log::Error("Animator on '{}' has no layer {}", GetSceneObject().Name(), layer);
        return {};
    }
    return m_initialized ? InfoOf(layer) : AnimatorStateInfo{};
}

void Animator::Update(float deltaTime)
{
    if (m_evaluating) {
        Log::Warning("Animator on '{}' was asked to update from inside its own evaluation", GetSceneObject().Name());
        return;
    }
    if (!IsActiveAndEnabled()) return;
    Evaluate(deltaTime);
    RunIKPass();
}

void Animator::Evaluate(float deltaTime)
{
    if (!m_graph) return;
    m_evaluating = true;
    // The default states are entered and then advanced by the same step, so the first evaluation
    // already moves time.
    if (!m_initialized) EnterDefaultStates();
    const double step = static_cast<double>(std::max(deltaTime, 0.0f)) * m_speed;
    for (int layer = 0; layer < LayerCount(); ++layer) EvaluateLayer(layer, step);
    m_evaluating = false;
}

void Animator::EnterDefaultStates()
{
    // Set first, so that Enter callbacks can already query the current state.
    m_initialized = true;
    for (int layer = 0; layer < LayerCount(); ++layer) EnterState(layer, m_graph->Layers()[layer].defaultState);
}

// The order is time, events, Update callbacks, transition, so a parameter set by a receiver or
// behaviour can trigger a transition in the same evaluation. At most one transition is taken per
// call, and the rest of the step is not carried into the new state.
void Animator::EvaluateLayer(int layer, double step)
{
    LayerPlayback& playback = m_layers[layer];
    const AnimatorState& state = StateOf(layer);
    const double previousTime = playback.time;
    // Time is counted in clip lengths: 0.5 seconds at speed 1 in a 2 second state adds 0.25. It is
    // not wrapped when a state loops.
    if (state.length > 0.0f) playback.time += step * state.speed / state.length;
    FireEvents(state, previousTime, playback.time, false);
    CallBehaviours(layer, Callback::Update);
    if (const AnimatorTransition* transition = FindTransition(layer, previousTime)) TakeTransition(layer, *transition);
}

// Any-state transitions come before the state's own, and within each list the first match wins.
const AnimatorTransition* Animator::FindTransition(int layer, double previousTime) const
{
    const LayerPlayback& playback = m_layers[layer];
    const AnimatorState& state = StateOf(layer);
    for (const AnimatorTransition& transition : m_graph->Layers()[layer].anyStateTransitions) {
        if (transition.target == playback.state && !transition.canTransitionToSelf) continue;
        if (ExitTimeReached(transition, state, previousTime, playback.time) && ConditionsHold(transition))
            return &transition;
    }
    for (const AnimatorTransition& transition : state.transitions)
        if (ExitTimeReached(transition, state, previousTime, playback.time) && ConditionsHold(transition))
            return &transition;
    return nullptr;
}

bool Animator::ExitTimeReached(const AnimatorTransition& transition, const AnimatorState& state, double previousTime,
    double time) const
{
    if (!transition.hasExitTime) return true;
    if (time < transition.exitTime) return false;
    // Without looping, a passed exit time stays passed, so the conditions may come true later. A
    // looping state has to wait for its next pass.
    if (!state.loop || state.length <= 0.0f) return true;
    // A looping state passes its exit point once per loop; only the step that passes it counts.
    const double lastPassed = transition.exitTime + std::floor(time - transition.exitTime);
    // With exit time 0.75, a step from 1.6 to 1.8 last passed 1.75, which counts; the next step,
    // from 1.8 to 1.9, finds 1.75 again and does not.
    return lastPassed > previousTime;
}

// All conditions must hold; a transition without conditions passes.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const
{
    for (const AnimatorCondition& condition : transition.conditions) {
        const double value = m_values[static_cast<std::size_t>(condition.parameter)];
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::Set:
        case AnimatorConditionMode::True: holds = value != 0.0; break;
        case AnimatorConditionMode::False: holds = value == 0.0; break;
        case AnimatorConditionMode::Greater: holds = value > condition.threshold; break;
        case AnimatorConditionMode::Less: holds = value < condition.threshold; break;
        case AnimatorConditionMode::Equals: holds = value == condition.threshold; break;
        case AnimatorConditionMode::NotEquals: holds = value != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::TakeTransition(int layer, const AnimatorTransition& transition)
{
    // Only triggers tested by this transition are used up. This comes before the callbacks, so a
    // trigger set again in Exit or Enter survives.
    for (const AnimatorCondition& condition : transition.conditions)
        if (m_graph->Parameters()[static_cast<std::size_t>(condition.parameter)].type == AnimatorParameterType::Trigger)
            m_values[static_cast<std::size_t>(condition.parameter)] = 0.0;
    CallBehaviours(layer, Callback::Exit);
    EnterState(layer, transition.target);
}

void Animator::EnterState(int layer, int state)
{
    const AnimatorState& entered = m_graph->Layers()[layer].states[static_cast<std::size_t>(state)];
    // A state without length starts at its end, so its events up to time 1 all fire on entry.
    m_layers[layer] = {state, entered.length > 0.0f ? 0.0 : 1.0};
    CallBehaviours(layer, Callback::Enter);
    FireEvents(entered, 0.0, m_layers[layer].time, true);
}

void Animator::CallBehaviours(int layer, Callback callback)
{
    const AnimatorState& state = StateOf(layer);
    if (state.behaviours.empty()) return;
    // Taken once, so every behaviour of the state sees the same snapshot.
    const AnimatorStateInfo info = InfoOf(layer);
    for (std::size_t i = 0; i < state.behaviours.size(); ++i) {
        StateBehaviour& behaviour = *m_behaviours[static_cast<std::size_t>(state.firstBehaviour) + i];
        switch (callback) {
        case Callback::Enter: behaviour.OnStateEnter(*this, info, layer); break;
        case Callback::Update: behaviour.OnStateUpdate(*this, info, layer); break;
        case Callback::Exit: behaviour.OnStateExit(*this, info, layer); break;
        }
    }
}

void Animator::FireEvents(const AnimatorState& state, double from, double to, bool entering)
{
    if (state.events.empty()) return;
    // A step covers the times after `from` up to and including `to`, so an event on the border
    // between two steps fires once. On entry `from` counts too, or an event at 0 would be lost.
    const auto passed = [from, entering](double at) { return at > from || (entering && at >= from); };
    if (!state.loop || state.length <= 0.0f) {
        for (const AnimationEvent& event : state.events)
            if (passed(event.time) && event.time <= to) Deliver(state, event);
        return;
    }
    // Loop number `pass` holds each event at pass + its time; the events are sorted by time.
    for (double pass = std::floor(from); pass <= to; pass += 1.0) {
        for (const AnimationEvent& event : state.events) {
            // From 0.9 to 1.2 with events at 0.1 and 0.95: pass 0 fires 0.95, pass 1 fires 1.1 and
            // stops at 1.95.
            const double at = pass + event.time;
            if (at > to) break;
            if (passed(at)) Deliver(state, event);
        }
    }
}

// Every receiver on the object gets the event, enabled or not. If there is none, a warning is
// logged once per function name.
void Animator::Deliver(const AnimatorState& state, const AnimationEvent& event)
{
    bool delivered = false;
    // A receiver may add components; walk by index and re-read the size.
    const auto& components = GetSceneObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (auto* receiver = ComponentCast<IAnimationEventReceiver>(components[i].get())) {
            receiver->OnAnimationEvent(event);
            delivered = true;
        }
    }
    if (!delivered && FirstTime(m_warnedEvents, event.functionName))
        Log::Warning("Animation event '{}' of state '{}' has no receiver on '{}'", event.functionName, state.name,
            GetSceneObject().Name());
}

// Needs a graph and a valid layer; callers check both beforehand.
const AnimatorState& Animator::StateOf(int layer) const
{
    return m_graph->Layers()[layer].states[static_cast<std::size_t>(m_layers[layer].state)];
}

AnimatorStateInfo Animator::InfoOf(int layer) const
{
    const AnimatorState& state = StateOf(layer);
    // The time keeps its whole loops: 2.25 means a quarter into the third pass.
    return {state.name, state.tag, static_cast<float>(m_layers[layer].time), state.length, state.speed, state.loop};
}

} // namespace engine
