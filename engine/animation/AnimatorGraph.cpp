/*
 * Turns a JSON document into an AnimatorGraph, checking it completely so that playback can work
 * with indices instead of names. FromJson runs a GraphReader over the document and, only if that
 * succeeds, moves the parameters and layers it collected into the graph. Reading depends on order:
 * parameters come before layers and a layer's states before its transitions, because conditions
 * and transitions are resolved by name against what has been read so far. The first problem ends
 * the read, and its path and text travel back in one shared error string. The constructor then
 * builds the name lookup and numbers the behaviours.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Extends the path used in error messages: "/layers/0" and "name" give "/layers/0/name". The
// root's path is empty, so its members start with a slash.
std::string Member(const std::string& pointer, std::string_view key)
{
    return pointer + "/" + std::string(key);
}

std::string Item(const std::string& pointer, std::size_t index)
{
    return pointer + "/" + std::to_string(index);
}

// Compares against AnimatorParameterTypeName, so the spelling lives in one place, but a new type
// must also join the list below to be readable. `type` is untouched when nothing matches.
bool ParseType(std::string_view text, AnimatorParameterType& type)
{
    for (AnimatorParameterType candidate : {AnimatorParameterType::Trigger, AnimatorParameterType::Bool,
             AnimatorParameterType::Int, AnimatorParameterType::Float}) {
        if (text == AnimatorParameterTypeName(candidate)) {
            type = candidate;
            return true;
        }
    }
    return false;
}

// Matching is exact, case included. `mode` is left as it was on failure.
bool ParseMode(std::string_view text, AnimatorConditionMode& mode)
{
    static constexpr std::pair<std::string_view, AnimatorConditionMode> modes[] = {
        {"set", AnimatorConditionMode::Set},
        {"true", AnimatorConditionMode::True},
        {"false", AnimatorConditionMode::False},
        {"greater", AnimatorConditionMode::Greater},
        {"less", AnimatorConditionMode::Less},
        {"equals", AnimatorConditionMode::Equals},
        {"notEquals", AnimatorConditionMode::NotEquals},
    };
    for (const auto& [name, value] : modes) {
        if (text == name) {
            mode = value;
            return true;
        }
    }
    return false;
}

// Rejects pairs that have no meaning, such as "greater" on a bool. Int and float accept whatever
// is left after the trigger and bool modes, so a newly added mode would count as numeric unless
// excluded here.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type)
{
    switch (type) {
    case AnimatorParameterType::Trigger: return mode == AnimatorConditionMode::Set;
    case AnimatorParameterType::Bool: return mode == AnimatorConditionMode::True || mode == AnimatorConditionMode::False;
    case AnimatorParameterType::Int:
    case AnimatorParameterType::Float:
        return mode != AnimatorConditionMode::Set && mode != AnimatorConditionMode::True
            && mode != AnimatorConditionMode::False;
    }
    return false;
}

// Reads one graph, stopping at the first bad value.
class GraphReader {
public:
    // Keeps a reference, so the caller's string must outlive the reader.
    explicit GraphReader(std::string& error)
        : m_error(error)
    {
    }

    // Parameters are read first because ReadCondition looks them up by name. They may be left out,
    // while at least one layer is required.
    bool ReadRoot(const Json& root)
    {
        if (!ExpectObject(root, "", {"parameters", "layers"})) return false;
        const Json* parameters = nullptr;
        if (!FindArray(root, "", "parameters", false, parameters)) return false;
        if (parameters) {
            for (std::size_t i = 0; i < parameters->size(); ++i)
                if (!ReadParameter((*parameters)[i], Item("/parameters", i))) return false;
        }
        const Json* layers = nullptr;
        if (!FindArray(root, "", "layers", true, layers)) return false;
        if (layers->empty()) return Fail("/layers", "a graph needs at least one layer");
        for (std::size_t i = 0; i < layers->size(); ++i) {
            // The layer is added first and filled in place. The reference stays valid because
            // m_layers does not grow while ReadLayer runs; after a failure a half-read layer
            // remains, and FromJson then takes nothing from the reader.
            m_layers.emplace_back();
            if (!ReadLayer((*layers)[i], Item("/layers", i), m_layers.back())) return false;
        }
        return true;
    }

    // Both Take methods move the data out, so they are meant for one call each, after ReadRoot has
    // returned true.
    std::vector<AnimatorParameter> TakeParameters() { return std::move(m_parameters); }
    std::vector<AnimatorLayer> TakeLayers() { return std::move(m_layers); }

private:
    // Returns false in every case, so a reader can report and leave in one statement. Callers must
    // stop at once, since a second call would overwrite the first message.
    bool Fail(const std::string& pointer, std::string_view problem)
    {
        m_error = fmt::format("{}: {}", pointer.empty() ? "(root)" : pointer, problem);
        return false;
    }

    // Refuses members outside the given list, so a misspelt optional member such as "lenght" is an
    // error instead of silently leaving the default. Absent members are not noticed here; the
    // readers of each member decide that.
    bool ExpectObject(const Json& json, const std::string& pointer, std::initializer_list<std::string_view> members)
    {
        if (!json.is_object()) return Fail(pointer, "expected an object");
        for (const auto& [key, value] : json.items()) {
            if (std::find(members.begin(), members.end(), key) == members.end())
                return Fail(Member(pointer, key), "unknown member");
        }
        return true;
    }

    // Leaves `value` as it is when the member is absent and not required.
    bool ReadString(const Json& object, const std::string& pointer, std::string_view key, std::string& value,
        bool required)
    {
        const auto found = object.find(key);
        if (found == object.end()) return required ? Fail(Member(pointer, key), "missing") : true;
        if (!found->is_string()) return Fail(Member(pointer, key), "expected a string");
        value = found->get<std::string>();
        return true;
    }

    // The name is always required, and an empty string is refused as well as a missing one.
    bool ReadName(const Json& object, const std::string& pointer, std::string_view key, std::string& value)
    {
        if (!ReadString(object, pointer, key, value, true)) return false;
        return value.empty() ? Fail(Member(pointer, key), "expected a non-empty name") : true;
    }

    // An absent member leaves `value` alone, so whatever the caller put there is the default.
    // ReadInt and ReadNumber work the same way.
    bool ReadBool(const Json& object, const std::string& pointer, std::string_view key, bool& value)
    {
        const auto found = object.find(key);
        if (found == object.end()) return true;
        if (!found->is_boolean()) return Fail(Member(pointer, key), "expected true or false");
        value = found->get<bool>();
        return true;
    }

    bool ReadInt(const Json& object, const std::string& pointer, std::string_view key, int& value)
    {
        const auto found = object.find(key);
        if (found == object.end()) return true;
        // The range is checked before get<int>, which would otherwise narrow a large number
        // without complaint.
        if (!IsInt(*found)) return Fail(Member(pointer, key), "expected an integer");
        value = found->get<int>();
        return true;
    }

    // Both bounds are inclusive. Without explicit bounds the limits are those of float, so 1e39 is
    // refused before it reaches the cast.
    bool ReadNumber(const Json& object, const std::string& pointer, std::string_view key, float& value,
        float min = std::numeric_limits<float>::lowest(), float max = std::numeric_limits<float>::max())
    {
        const auto found = object.find(key);
        if (found == object.end()) return true;
        if (!found->is_number()) return Fail(Member(pointer, key), "expected a number");
        const double number = found->get<double>();
        // Compared as double, before any rounding to float. The negated form also refuses NaN, for
        // which both comparisons are false.
        if (!(number >= min && number <= max)) {
            if (max == std::numeric_limits<float>::max())
                return Fail(Member(pointer, key), fmt::format("expected a number of at least {}", min));
            return Fail(Member(pointer, key), fmt::format("expected a number from {} to {}", min, max));
        }
        value = static_cast<float>(number);
        return true;
    }

    // `array` is nullptr when the member is absent and not required.
    bool FindArray(const Json& object, const std::string& pointer, std::string_view key, bool required,
        const Json*& array)
    {
        array = nullptr;
        const auto found = object.find(key);
        if (found == object.end()) return required ? Fail(Member(pointer, key), "missing") : true;
        if (!found->is_array()) return Fail(Member(pointer, key), "expected an array");
        // Points into the caller's document and copies nothing, so the document must stay alive
        // and unchanged while the array is read.
        array = &*found;
        return true;
    }

    // The JSON library keeps unsigned and signed integers apart, so each is compared in its own
    // type: 2147483647 passes, 2147483648 does not. A number written as 3.0 is stored as floating
    // point and is refused.
    static bool IsInt(const Json& json)
    {
        if (!json.is_number_integer()) return false;
        if (json.is_number_unsigned())
            return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        const auto value = json.get<std::int64_t>();
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }

    // The position found here is what conditions store, so it must match the order in which the
    // graph receives the parameters.
    int FindParameter(std::string_view name) const
    {
        for (std::size_t i = 0; i < m_parameters.size(); ++i)
            if (m_parameters[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // Searches one layer only: two layers may each have a state of the same name, and a transition
    // cannot lead into another layer.
    static int FindState(const AnimatorLayer& layer, std::string_view name)
    {
        for (std::size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // Appends only after everything has been checked, so the parameter's index is its place in the
    // authored array.
    bool ReadParameter(const Json& json, const std::string& pointer)
    {
        if (!ExpectObject(json, pointer, {"name", "type", "default"})) return false;
        AnimatorParameter parameter;
        if (!ReadName(json, pointer, "name", parameter.name)) return false;
        // Conditions find parameters by name, so a duplicate would leave the second one
        // unreachable.
        if (FindParameter(parameter.name) >= 0)
            return Fail(Member(pointer, "name"), fmt::format("a second parameter named '{}'", parameter.name));
        std::string type;
        if (!ReadString(json, pointer, "type", type, true)) return false;
        if (!ParseType(type, parameter.type)) return Fail(Member(pointer, "type"), "expected trigger, bool, int or float");

        // All types share one numeric defaultValue: a bool becomes 1 or 0, and int and float are
        // converted. A bool, int or float without "default" starts at false or zero.
        switch (parameter.type) {
        case AnimatorParameterType::Trigger:
            // Tests for presence and not for the value, so even "default": false is refused on a
            // trigger.
            if (json.contains("default")) return Fail(Member(pointer, "default"), "a trigger starts reset");
            break;
        case AnimatorParameterType::Bool: {
            bool value = false;
            if (!ReadBool(json, pointer, "default", value)) return false;
            parameter.defaultValue = value ? 1.0 : 0.0;
            break;
        }
        case AnimatorParameterType::Int: {
            int value = 0;
            if (!ReadInt(json, pointer, "default", value)) return false;
            parameter.defaultValue = value;
            break;
        }
        case AnimatorParameterType::Float: {
            float value = 0.0f;
            if (!ReadNumber(json, pointer, "default", value)) return false;
            parameter.defaultValue = value;
            break;
        }
        }
        m_parameters.push_back(std::move(parameter));
        return true;
    }

    // States come first, then the default state, then both kinds of transition, since the later
    // steps turn state names into indices of layer.states. Sorting or removing states after this
    // would break those indices.
    bool ReadLayer(const Json& json, const std::string& pointer, AnimatorLayer& layer)
    {
        if (!ExpectObject(json, pointer, {"name", "weight", "defaultState", "states", "transitions", "anyStateTransitions"}))
            return false;
        if (!ReadName(json, pointer, "name", layer.name)) return false;
        if (!ReadNumber(json, pointer, "weight", layer.weight, 0.0f, 1.0f)) return false;

        const Json* states = nullptr;
        if (!FindArray(json, pointer, "states", true, states)) return false;
        if (states->empty()) return Fail(Member(pointer, "states"), "a layer needs at least one state");
        for (std::size_t i = 0; i < states->size(); ++i) {
            AnimatorState state;
            // Kept in a variable because the duplicate check below needs the path again after
            // ReadState has returned.
            const std::string statePointer = Item(Member(pointer, "states"), i);
            if (!ReadState((*states)[i], statePointer, state)) return false;
            // Runs before the push, so the state is compared only with earlier ones and not with
            // itself.
            if (FindState(layer, state.name) >= 0)
                return Fail(Member(statePointer, "name"), fmt::format("a second state named '{}'", state.name));
            layer.states.push_back(std::move(state));
        }

        // Preset to the first state, which is the result when "defaultState" is absent. An
        // explicit empty string fails the search below, because state names cannot be empty.
        std::string defaultState = layer.states.front().name;
        if (!ReadString(json, pointer, "defaultState", defaultState, false)) return false;
        layer.defaultState = FindState(layer, defaultState);
        if (layer.defaultState < 0)
            return Fail(Member(pointer, "defaultState"), fmt::format("no state named '{}'", defaultState));

        const Json* transitions = nullptr;
        if (!FindArray(json, pointer, "transitions", false, transitions)) return false;
        // The array pointer is null when the member is absent; testing it in the loop condition
        // makes that case run zero times.
        for (std::size_t i = 0; transitions && i < transitions->size(); ++i) {
            AnimatorTransition transition;
            int from = 0;
            if (!ReadTransition((*transitions)[i], Item(Member(pointer, "transitions"), i), layer, &from, transition))
                return false;
            // Each transition moves to the state it leaves, and its authored order there is kept.
            // Given A→B, C→A, A→C, state A holds A→B then A→C; evaluation takes the first that
            // holds, so this order is a priority.
            layer.states[static_cast<std::size_t>(from)].transitions.push_back(std::move(transition));
        }

        const Json* anyState = nullptr;
        if (!FindArray(json, pointer, "anyStateTransitions", false, anyState)) return false;
        for (std::size_t i = 0; anyState && i < anyState->size(); ++i) {
            AnimatorTransition transition;
            if (!ReadTransition((*anyState)[i], Item(Member(pointer, "anyStateTransitions"), i), layer, nullptr, transition))
                return false;
            // These stay on the layer instead of being copied into each state.
            layer.anyStateTransitions.push_back(std::move(transition));
        }
        return true;
    }

    // Only the name is required; other absent members keep the defaults of AnimatorState. Length
    // and speed may be zero but not negative. Whether the name is unique is checked by ReadLayer.
    bool ReadState(const Json& json, const std::string& pointer, AnimatorState& state)
    {
        if (!ExpectObject(json, pointer, {"name", "length", "speed", "loop", "tag", "events", "behaviours"})) return false;
        if (!ReadName(json, pointer, "name", state.name)) return false;
        if (!ReadNumber(json, pointer, "length", state.length, 0.0f)) return false;
        if (!ReadNumber(json, pointer, "speed", state.speed, 0.0f)) return false;
        if (!ReadBool(json, pointer, "loop", state.loop)) return false;
        if (!ReadString(json, pointer, "tag", state.tag, false)) return false;

        const Json* events = nullptr;
        if (!FindArray(json, pointer, "events", false, events)) return false;
        for (std::size_t i = 0; events && i < events->size(); ++i) {
            AnimationEvent event;
            if (!ReadEvent((*events)[i], Item(Member(pointer, "events"), i), event)) return false;
            state.events.push_back(std::move(event));
        }
        // Puts events in time order whatever order they were authored in. The sort is stable, so
        // events at 0.5, 0.2 and 0.5 become 0.2, then the two at 0.5 in their authored order.
        std::stable_sort(state.events.begin(), state.events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });

        const Json* behaviours = nullptr;
        if (!FindArray(json, pointer, "behaviours", false, behaviours)) return false;
        for (std::size_t i = 0; behaviours && i < behaviours->size(); ++i) {
            AuthoredStateBehaviour behaviour;
            if (!ReadBehaviour((*behaviours)[i], Item(Member(pointer, "behaviours"), i), behaviour)) return false;
            state.behaviours.push_back(std::move(behaviour));
        }
        return true;
    }

    // An event needs a time and a function; the three parameters are optional.
    bool ReadEvent(const Json& json, const std::string& pointer, AnimationEvent& event)
    {
        if (!ExpectObject(json, pointer, {"time", "function", "string", "float", "int"})) return false;
        // ReadNumber accepts an absent member, so this separate test is what makes the time
        // required.
        if (!json.contains("time")) return Fail(Member(pointer, "time"), "missing");
        // Event times are normalized: 0 is the start of the state and 1 its end, whatever its
        // length in seconds.
        if (!ReadNumber(json, pointer, "time", event.time, 0.0f, 1.0f)) return false;
        if (!ReadName(json, pointer, "function", event.functionName)) return false;
        if (!ReadString(json, pointer, "string", event.stringParameter, false)) return false;
        if (!ReadNumber(json, pointer, "float", event.floatParameter)) return false;
        return ReadInt(json, pointer, "int", event.intParameter);
    }

    // The behaviour is made once here so that it can check its fields while the graph loads.
    bool ReadBehaviour(const Json& json, const std::string& pointer, AuthoredStateBehaviour& behaviour)
    {
        if (!ExpectObject(json, pointer, {"type", "fields"})) return false;
        if (!ReadName(json, pointer, "type", behaviour.type)) return false;
        const StateBehaviourFactory* factory = StateBehaviourRegistry::Instance().Find(behaviour.type);
        if (!factory)
            return Fail(Member(pointer, "type"), fmt::format("no state behaviour type '{}' is registered", behaviour.type));
        // Copies the factory into the graph, so making behaviours from it later needs no further
        // registry lookup by name.
        behaviour.factory = *factory;
        // Without "fields", ReadFields below still runs, on the default value of behaviour.fields,
        // so a type can report a field it requires.
        if (const auto fields = json.find("fields"); fields != json.end()) {
            if (!fields->is_object()) return Fail(Member(pointer, "fields"), "expected an object");
            behaviour.fields = *fields;
        }
        // The probe is destroyed when this method returns. A behaviour type's constructor,
        // ReadFields and destructor therefore run at load time for each authored use, before any
        // animator plays the graph.
        const std::unique_ptr<StateBehaviour> probe = behaviour.factory();
        if (!probe) return Fail(Member(pointer, "type"), fmt::format("the factory of '{}' made nothing", behaviour.type));
        std::string problem;
        if (!probe->ReadFields(behaviour.fields, problem)) return Fail(Member(pointer, "fields"), problem);
        return true;
    }

    // `from` is nullptr for a transition from any state.
    bool ReadTransition(const Json& json, const std::string& pointer, const AnimatorLayer& layer, int* from,
        AnimatorTransition& transition)
    {
        // The allowed members depend on the kind: "from" belongs to a state's own transitions,
        // "canTransitionToSelf" to those from any state. Using either on the wrong kind is
        // reported as an unknown member.
        const bool members = from
            ? ExpectObject(json, pointer, {"from", "to", "conditions", "hasExitTime", "exitTime", "duration"})
            : ExpectObject(json, pointer, {"to", "conditions", "hasExitTime", "exitTime", "duration", "canTransitionToSelf"});
        if (!members) return false;
        if (from && !ReadStateRef(json, pointer, "from", layer, *from)) return false;
        if (!ReadStateRef(json, pointer, "to", layer, transition.target)) return false;
        if (!ReadBool(json, pointer, "hasExitTime", transition.hasExitTime)) return false;
        if (!ReadNumber(json, pointer, "exitTime", transition.exitTime, 0.0f)) return false;
        if (!ReadNumber(json, pointer, "duration", transition.duration, 0.0f)) return false;
        // For a state's own transition the member was already refused above, so this call leaves
        // the default in place.
        if (!ReadBool(json, pointer, "canTransitionToSelf", transition.canTransitionToSelf)) return false;

        // An absent or empty list is accepted only together with an exit time, which the test
        // after the loop enforces.
        const Json* conditions = nullptr;
        if (!FindArray(json, pointer, "conditions", false, conditions)) return false;
        for (std::size_t i = 0; conditions && i < conditions->size(); ++i) {
            AnimatorCondition condition;
            if (!ReadCondition((*conditions)[i], Item(Member(pointer, "conditions"), i), condition)) return false;
            transition.conditions.push_back(condition);
        }
        // It would fire on every evaluation.
        if (!transition.hasExitTime && transition.conditions.empty())
            return Fail(pointer, "a transition without exit time needs a condition");
        return true;
    }

    // Writes the index through `state`, which becomes -1 when the name is unknown, so it is usable
    // only after a true result.
    bool ReadStateRef(const Json& json, const std::string& pointer, std::string_view key, const AnimatorLayer& layer,
        int& state)
    {
        std::string name;
        if (!ReadName(json, pointer, key, name)) return false;
        state = FindState(layer, name);
        return state < 0 ? Fail(Member(pointer, key), fmt::format("no state named '{}' in layer '{}'", name, layer.name))
                         : true;
    }

    // The type of the parameter decides everything after it: whether a mode is required, which
    // modes fit, and whether a value must be present or absent.
    bool ReadCondition(const Json& json, const std::string& pointer, AnimatorCondition& condition)
    {
        if (!ExpectObject(json, pointer, {"parameter", "mode", "value"})) return false;
        std::string name;
        if (!ReadName(json, pointer, "parameter", name)) return false;
        condition.parameter = FindParameter(name);
        if (condition.parameter < 0) return Fail(Member(pointer, "parameter"), fmt::format("no parameter named '{}'", name));
        const AnimatorParameterType type = m_parameters[static_cast<std::size_t>(condition.parameter)].type;

        // The preset serves triggers, which may leave the mode out: {"parameter": "jump"} means
        // "set". For other types ReadString requires the member, so the preset is never used.
        std::string mode = "set";
        if (!ReadString(json, pointer, "mode", mode, type != AnimatorParameterType::Trigger)) return false;
        if (!ParseMode(mode, condition.mode))
            return Fail(Member(pointer, "mode"), "expected set, true, false, greater, less, equals or notEquals");
        if (!ModeFits(condition.mode, type))
            return Fail(Member(pointer, "mode"),
                fmt::format("'{}' does not apply to the {} parameter '{}'", mode, AnimatorParameterTypeName(type), name));

        // Looked up once and then judged by type: a leftover value on a trigger or bool is an
        // error, as is a missing one on an int or float.
        const auto value = json.find("value");
        if (type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool) {
            if (value != json.end()) return Fail(Member(pointer, "value"), "only int and float conditions take a value");
            return true;
        }
        if (value == json.end()) return Fail(Member(pointer, "value"), "missing");
        if (type == AnimatorParameterType::Int) {
            // An int parameter takes whole numbers only, so a threshold of 2.5 is refused here
            // instead of being cut to 2.
            if (!IsInt(*value)) return Fail(Member(pointer, "value"), "expected an integer");
            condition.threshold = value->get<int>();
            return true;
        }
        // Going through float matters for equality: 0.1 is held as about 0.1000000015, which a
        // double 0.1 would not equal.
        float threshold = 0.0f;
        if (!ReadNumber(json, pointer, "value", threshold)) return false;
        condition.threshold = threshold; // compared with float values, so held at float precision
        return true;
    }

    std::string& m_error;
    // Complete before the first layer is read and not reordered afterwards, so indices stored in
    // conditions stay correct.
    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorLayer> m_layers;
};

} // namespace

// Used for parsing as well as for messages, so changing a word here changes what graph files must
// contain. The "?" covers values outside the enumeration.
const char* AnimatorParameterTypeName(AnimatorParameterType type)
{
    switch (type) {
    case AnimatorParameterType::Trigger: return "trigger";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Float: return "float";
    }
    return "?";
}

// Takes both lists as they are; the checks on names and references are made by GraphReader.
AnimatorGraph::AnimatorGraph(std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers)
    : m_parameters(std::move(parameters))
    , m_layers(std::move(layers))
{
    // If a name occurred twice, emplace would keep the first index.
    for (std::size_t i = 0; i < m_parameters.size(); ++i) m_parameterIndex.emplace(m_parameters[i].name, static_cast<int>(i));
    for (AnimatorLayer& layer : m_layers) {
        for (AnimatorState& state : layer.states) {
            // Gives each state the start of its range in one flat numbering that runs on across
            // layers. States with 2, 0 and 3 behaviours start at 0, 2 and 2, for a total of 5.
            // Animator keeps its behaviours flat in graph order, so this loop order must match the
            // order in which they are made.
            state.firstBehaviour = m_behaviourCount;
            m_behaviourCount += static_cast<int>(state.behaviours.size());
        }
    }
}

// `error` is emptied first, so it is empty after success and holds the path and problem after a
// failure, which is also logged.
std::optional<AnimatorGraph> AnimatorGraph::FromJson(const nlohmann::ordered_json& json, std::string& error)
{
    error.clear();
    GraphReader reader(error);
    if (!reader.ReadRoot(json)) {
        Log::Error("Animator graph rejected: {}", error);
        return std::nullopt;
    }
    // The two calls move separate lists, so the order in which the arguments are evaluated does
    // not matter.
    return AnimatorGraph(reader.TakeParameters(), reader.TakeLayers());
}

// Returns the parameter's index, or -1 for an unknown name; callers must test for that before
// using it as an index.
int AnimatorGraph::FindParameter(std::string_view name) const
{
    const auto found = m_parameterIndex.find(name);
    return found == m_parameterIndex.end() ? -1 : found->second;
}

} // namespace engine
