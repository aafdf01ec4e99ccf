#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/StateBehaviourRegistry.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };
// "trigger", "bool", "int" or "float", as graphs write them.
const char* AnimatorParameterTypeName(AnimatorParameterType type);

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    // Every kind fits a double exactly: triggers and bools as 0 or 1.
    double defaultValue = 0.0;
};

enum class AnimatorConditionMode { Set, True, False, Greater, Less, Equals, NotEquals };

struct AnimatorCondition {
    int parameter = 0; // index into AnimatorGraph::Parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::Set;
    double threshold = 0.0;
};

struct AnimatorTransition {
    int target = 0; // index into the layer's states
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; // normalized
    // Authored blend time. The headless animator switches at once whatever it says.
    float duration = 0.0f;
    bool canTransitionToSelf = false; // any-state transitions only
};

struct AuthoredStateBehaviour {
    std::string type;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    StateBehaviourFactory factory;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    float length = 0.0f; // seconds; 0 counts as finished at once
    float speed = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events; // sorted by time
    std::vector<AuthoredStateBehaviour> behaviours;
    int firstBehaviour = 0; // where this state's behaviours start in an animator's flat list
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions; // checked before the current state's own
};

// A state machine as authored, shared by every animator that plays it. Parameter names and
// state names are resolved to indices when the graph is read.
//
// The JSON form (members not marked "required" may be left out; unknown members are rejected):
//   {
//     "parameters": [                                  trigger | bool | int | float
//       {"name": "OnNext", "type": "trigger"},
//       {"name": "sublevels", "type": "int", "default": 0}
//     ],
//     "layers": [{                                     required, at least one
//       "name": "Base Layer",                          required
//       "weight": 1,                                   0..1
//       "defaultState": "loading",                     the first state when left out
//       "states": [{                                   required, at least one
//         "name": "loading",                           required, unique in the layer
//         "length": 1.5, "speed": 1, "loop": false,    seconds (>= 0, default 0), >= 0, bool
//         "tag": "",
//         "events": [{"time": 1, "function": "OnOpenFinished",
//                     "string": "", "float": 0, "int": 0}],   time normalized 0..1
//         "behaviours": [{"type": "LoadingState", "fields": {}}]
//       }],
//       "transitions": [{
//         "from": "loading", "to": "menu",             required
//         "conditions": [{"parameter": "OnNext"},
//                        {"parameter": "sublevels", "mode": "greater", "value": 0}],
//         "hasExitTime": false, "exitTime": 1, "duration": 0
//       }],
//       "anyStateTransitions": [{"to": "hit", "conditions": [...], "canTransitionToSelf": false}]
//     }]
//   }
// Condition modes: "set" for triggers (the default for them), "true" or "false" for bools,
// "greater", "less", "equals" or "notEquals" with a "value" for ints and floats. A transition
// without exit time needs at least one condition. Behaviour types are looked up in
// StateBehaviourRegistry::Instance(), and each one checks its "fields" there and then.
class AnimatorGraph {
public:
    // The graph, or nullopt with an error that starts with the JSON pointer of the bad value.
    static std::optional<AnimatorGraph> FromJson(const nlohmann::ordered_json& json, std::string& error);

    const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return m_layers; }
    // -1 when there is no parameter of that name.
    int FindParameter(std::string_view name) const;
    // Behaviour instances one animator owns for this graph.
    int BehaviourCount() const { return m_behaviourCount; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    AnimatorGraph(std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers);

    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorLayer> m_layers;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> m_parameterIndex;
    int m_behaviourCount = 0;
};

} // namespace engine
