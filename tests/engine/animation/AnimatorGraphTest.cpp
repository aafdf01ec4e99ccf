/*
 * Reads animator graphs from JSON and checks both the built result and the errors for malformed
 * input. One test reads a full graph and follows names to the indices they became. A parameterised
 * test feeds one broken graph per case and expects an error that starts with the JSON pointer of
 * the faulty member. A small state behaviour, registered before the tests run, supplies a type
 * whose fields can be refused.
 */
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/log/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

// Needs a positive "delay" field.
class DelayedBehaviour : public StateBehaviour {
public:
    float delay = 0.0f;

    bool ReadFields(const nlohmann::ordered_json& fields, std::string& error) override
    {
        const auto found = fields.find("delay");
        // The type is checked before the value is read, as get<float>() throws on a JSON value
        // such as a string. Zero is refused along with negative numbers, and `delay` keeps its old
        // value on failure.
        if (found == fields.end() || !found->is_number() || found->get<float>() <= 0.0f) {
            error = "delay: expected a positive number";
            return false;
        }
        delay = found->get<float>();
        return true;
    }
};

// Registration happens while the program's static objects are built, before any test. The result
// is kept so that tests can assert it; otherwise a failed registration would look like a graph
// error.
const bool registered = StateBehaviourRegistry::Instance().Register<DelayedBehaviour>("graph-test.Delayed");

// Text that is not valid JSON throws in parse and never reaches `error`, so the cases must be
// well-formed JSON that breaks only the graph's rules.
std::optional<AnimatorGraph> Read(std::string_view text, std::string& error)
{
    return AnimatorGraph::FromJson(nlohmann::ordered_json::parse(text), error);
}

TEST(AnimatorGraphTest, ReadsParametersStatesTransitionsEventsAndBehaviours)
{
    ASSERT_TRUE(registered);
    std::string error;
    const auto graph = Read(R"({
        "parameters": [
            {"name": "OnNext", "type": "trigger"},
            {"name": "use_scale", "type": "bool", "default": true},
            {"name": "sublevels", "type": "int", "default": 3},
            {"name": "blend", "type": "float", "default": 0.25}
        ],
        "layers": [{
            "name": "Base Layer",
            "weight": 0.5,
            "defaultState": "menu",
            "states": [
                {"name": "loading"},
                {"name": "menu", "length": 2, "speed": 0.5, "loop": true, "tag": "ui",
                 "events": [{"time": 0.75, "function": "Late"}, {"time": 0.25, "function": "Early", "string": "s", "float": 1.5, "int": 7}],
                 "behaviours": [{"type": "graph-test.Delayed", "fields": {"delay": 2}}]}
            ],
            "transitions": [
                {"from": "loading", "to": "menu", "conditions": [{"parameter": "OnNext"}, {"parameter": "sublevels", "mode": "greater", "value": 0}]},
                {"from": "menu", "to": "loading", "hasExitTime": true, "exitTime": 0.5, "duration": 0.25}
            ],
            "anyStateTransitions": [
                {"to": "loading", "conditions": [{"parameter": "use_scale", "mode": "false"}], "canTransitionToSelf": true}
            ]
        }]
    })", error);
    ASSERT_TRUE(graph) << error;

    ASSERT_EQ(graph->Parameters().size(), 4u);
    // Defaults are held as numbers whatever the parameter's type: true becomes 1.0 and the int 3
    // becomes 3.0.
    EXPECT_EQ(graph->Parameters()[1].defaultValue, 1.0);
    EXPECT_EQ(graph->Parameters()[2].defaultValue, 3.0);
    EXPECT_EQ(graph->Parameters()[3].defaultValue, 0.25);
    // Parameters are found by their position in the list, so "sublevels", the third, is 2, and an
    // unknown name gives -1.
    EXPECT_EQ(graph->FindParameter("sublevels"), 2);
    EXPECT_EQ(graph->FindParameter("missing"), -1);

    const AnimatorLayer& layer = graph->Layers().at(0);
    EXPECT_EQ(layer.weight, 0.5f);
    // State names become indices too. The default is "menu", the second state, which shows that
    // the named state is used and not simply the first.
    EXPECT_EQ(layer.defaultState, 1);
    const AnimatorState& loading = layer.states[0];
    // This state gives only a name, so these are the defaults: length 0 and speed 1.
    EXPECT_EQ(loading.length, 0.0f);
    EXPECT_EQ(loading.speed, 1.0f);
    // The JSON lists transitions per layer, but each is stored with the state named in its "from".
    // "loading" therefore holds one, whose target 1 is "menu".
    ASSERT_EQ(loading.transitions.size(), 1u);
    EXPECT_EQ(loading.transitions[0].target, 1);
    ASSERT_EQ(loading.transitions[0].conditions.size(), 2u);
    // The first condition names a trigger and no mode, which reads as Set. The second refers to
    // "sublevels" by its index 2.
    EXPECT_EQ(loading.transitions[0].conditions[0].mode, AnimatorConditionMode::Set);
    EXPECT_EQ(loading.transitions[0].conditions[1].mode, AnimatorConditionMode::Greater);
    EXPECT_EQ(loading.transitions[0].conditions[1].parameter, 2);

    const AnimatorState& menu = layer.states[1];
    EXPECT_EQ(menu.tag, "ui");
    EXPECT_TRUE(menu.loop);
    std::vector<std::string> eventOrder;
    for (const AnimationEvent& event : menu.events) eventOrder.push_back(event.functionName);
    // The events are listed as Late at 0.75 and then Early at 0.25, so this order shows that
    // reading sorts them by time.
    EXPECT_THAT(eventOrder, ElementsAre("Early", "Late"));
    EXPECT_EQ(menu.events[0].stringParameter, "s");
    EXPECT_EQ(menu.events[0].floatParameter, 1.5f);
    EXPECT_EQ(menu.events[0].intParameter, 7);
    ASSERT_EQ(menu.behaviours.size(), 1u);
    // The behaviour's fields are kept in the graph as JSON, beside the check that DelayedBehaviour
    // makes of them.
    EXPECT_EQ(menu.behaviours[0].fields["delay"], 2);
    EXPECT_EQ(graph->BehaviourCount(), 1);
    // This transition has no conditions, which is accepted because it has an exit time.
    ASSERT_EQ(menu.transitions.size(), 1u);
    EXPECT_TRUE(menu.transitions[0].hasExitTime);
    EXPECT_EQ(menu.transitions[0].exitTime, 0.5f);
    EXPECT_EQ(menu.transitions[0].duration, 0.25f);

    // Transitions from any state have no "from" and stay on the layer instead of being copied into
    // its states.
    ASSERT_EQ(layer.anyStateTransitions.size(), 1u);
    EXPECT_TRUE(layer.anyStateTransitions[0].canTransitionToSelf);
    EXPECT_EQ(layer.anyStateTransitions[0].conditions[0].mode, AnimatorConditionMode::False);
}

// A graph to refuse and the text its error must start with; the message may go on after that.
struct BadGraph {
    const char* json;
    const char* error;
};

class MalformedGraphTest : public ::testing::TestWithParam<BadGraph> {};

TEST_P(MalformedGraphTest, FailsNamingTheJsonPointer)
{
    ASSERT_TRUE(registered);
    // The capture has to exist before the read, since the same error text is also expected in the
    // log.
    LogCapture log;
    std::string error;
    EXPECT_FALSE(Read(GetParam().json, error));
    EXPECT_THAT(error, StartsWith(GetParam().error));
    EXPECT_TRUE(log.Contains(Log::Level::Error, error));
}

// One state named "a" unless the case is about states.
#define LAYER(body) R"({"layers": [{"name": "L", )" body "}]}"
// Splices two JSON fragments into a graph by joining adjacent string literals, so both arguments
// must be literals. With states "a" and "b" in place, a transition between them has valid ends and
// the case fails only for its parameter or condition.
#define WITH_PARAMETERS(parameters, transitions) \
    R"({"parameters": [)" parameters R"(], "layers": [{"name": "L", "states": [{"name": "a"}, {"name": "b"}], "transitions": [)" transitions "]}]}"

// Each case is valid except for the point it tests. The transition to the unknown state 'z' has an
// exit time, for instance, so that the missing condition is not what fails. Pointer indices start
// at 0 and follow the JSON: the second state named 'a' is reported at /states/1. When a behaviour
// refuses its fields, its own message follows the pointer to "fields", as with the delay of -1.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedGraphTest,
    ::testing::Values(
        BadGraph{"[]", "(root): expected an object"},
        BadGraph{R"({"layer": []})", "/layer: unknown member"},
        BadGraph{"{}", "/layers: missing"},
        BadGraph{R"({"layers": []})", "/layers: a graph needs at least one layer"},
        BadGraph{LAYER(R"("states": [])"), "/layers/0/states: a layer needs at least one state"},
        BadGraph{LAYER(R"("states": [{"name": "a"}, {"name": "a"}])"), "/layers/0/states/1/name: a second state named 'a'"},
        BadGraph{LAYER(R"("states": [{"name": "a", "length": -1}])"), "/layers/0/states/0/length: expected a number of at least 0"},
        BadGraph{LAYER(R"("states": [{"name": "a", "loop": 1}])"), "/layers/0/states/0/loop: expected true or false"},
        BadGraph{LAYER(R"("weight": 2, "states": [{"name": "a"}])"), "/layers/0/weight: expected a number from 0 to 1"},
        BadGraph{LAYER(R"("defaultState": "z", "states": [{"name": "a"}])"), "/layers/0/defaultState: no state named 'z'"},
        BadGraph{LAYER(R"("states": [{"name": "a", "events": [{"time": 1.5, "function": "F"}]}])"),
            "/layers/0/states/0/events/0/time: expected a number from 0 to 1"},
        BadGraph{LAYER(R"("states": [{"name": "a", "events": [{"time": 0.5}]}])"), "/layers/0/states/0/events/0/function: missing"},
        BadGraph{LAYER(R"("states": [{"name": "a", "behaviours": [{"type": "Nobody"}]}])"),
            "/layers/0/states/0/behaviours/0/type: no state behaviour type 'Nobody' is registered"},
        BadGraph{LAYER(R"("states": [{"name": "a", "behaviours": [{"type": "graph-test.Delayed", "fields": {"delay": -1}}]}])"),
            "/layers/0/states/0/behaviours/0/fields: delay: expected a positive number"},
        BadGraph{LAYER(R"("states": [{"name": "a"}], "transitions": [{"from": "a", "to": "z", "hasExitTime": true}])"),
            "/layers/0/transitions/0/to: no state named 'z' in layer 'L'"},
        BadGraph{LAYER(R"("states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a"}])"),
            "/layers/0/transitions/0: a transition without exit time needs a condition"},
        BadGraph{LAYER(R"("states": [{"name": "a"}], "anyStateTransitions": [{"from": "a", "to": "a"}])"),
            "/layers/0/anyStateTransitions/0/from: unknown member"},
        BadGraph{WITH_PARAMETERS(R"({"name": "x", "type": "string"})", ""), "/parameters/0/type: expected trigger, bool, int or float"},
        BadGraph{WITH_PARAMETERS(R"({"name": "x", "type": "int"}, {"name": "x", "type": "bool"})", ""),
            "/parameters/1/name: a second parameter named 'x'"},
        BadGraph{WITH_PARAMETERS(R"({"name": "x", "type": "int", "default": 1.5})", ""), "/parameters/0/default: expected an integer"},
        BadGraph{WITH_PARAMETERS(R"({"name": "x", "type": "trigger", "default": true})", ""), "/parameters/0/default: a trigger starts reset"},
        BadGraph{WITH_PARAMETERS("", R"({"from": "a", "to": "b", "conditions": [{"parameter": "go"}]})"),
            "/layers/0/transitions/0/conditions/0/parameter: no parameter named 'go'"},
        BadGraph{WITH_PARAMETERS(R"({"name": "flag", "type": "bool"})", R"({"from": "a", "to": "b", "conditions": [{"parameter": "flag"}]})"),
            "/layers/0/transitions/0/conditions/0/mode: missing"},
        BadGraph{WITH_PARAMETERS(R"({"name": "n", "type": "int"})", R"({"from": "a", "to": "b", "conditions": [{"parameter": "n", "mode": "true"}]})"),
            "/layers/0/transitions/0/conditions/0/mode: 'true' does not apply to the int parameter 'n'"},
        BadGraph{WITH_PARAMETERS(R"({"name": "n", "type": "int"})", R"({"from": "a", "to": "b", "conditions": [{"parameter": "n", "mode": "greater"}]})"),
            "/layers/0/transitions/0/conditions/0/value: missing"},
        BadGraph{WITH_PARAMETERS(R"({"name": "n", "type": "int"})",
                     R"({"from": "a", "to": "b", "conditions": [{"parameter": "n", "mode": "equals", "value": 0.5}]})"),
            "/layers/0/transitions/0/conditions/0/value: expected an integer"},
        BadGraph{WITH_PARAMETERS(R"({"name": "go", "type": "trigger"})",
                     R"({"from": "a", "to": "b", "conditions": [{"parameter": "go", "value": 1}]})"),
            "/layers/0/transitions/0/conditions/0/value: only int and float conditions take a value"}));

#undef LAYER
#undef WITH_PARAMETERS

// The name is already held from the static registration above. A second attempt must return false
// and log an error, even though it brings the same type.
TEST(StateBehaviourRegistryTest, RefusesATakenName)
{
    ASSERT_TRUE(registered);
    LogCapture log;
    EXPECT_FALSE(StateBehaviourRegistry::Instance().Register<DelayedBehaviour>("graph-test.Delayed"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "'graph-test.Delayed' is already registered"));
}

} // namespace
