/*
 * Turns animation curves and their keys into JSON and back. A curve passes its key list to the
 * vector codec, and each key sends its time and value straight to the float codec, while its
 * tangents take a detour that can carry infinities. Reading a curve works on a copy of its keys
 * and checks their order before the copy replaces them, so a failed read leaves the curve as it
 * was.
 */
#include "engine/serialization/codecs/AnimationCurveCodec.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

void WriteTangent(float tangent, Json& out)
{
    if (std::isinf(tangent)) out = tangent > 0.0f ? "Infinity" : "-Infinity";
    else JsonCodec<float>::Write(tangent, out);
}

bool ReadTangent(const Json& in, std::string_view key, float& tangent, JsonReadContext& context)
{
    const auto member = in.find(key);
    // An absent or null tangent is not an error: the caller's value stays as it is.
    if (member == in.end() || member->is_null()) return true;
    auto scope = context.Enter(key);
    if (member->is_string()) {
        const std::string& text = member->get_ref<const std::string&>();
        if (text != "Infinity" && text != "-Infinity") return context.FailExpected(R"(a number, "Infinity" or "-Infinity")", *member);
        tangent = (text == "Infinity" ? 1.0f : -1.0f) * std::numeric_limits<float>::infinity();
        return true;
    }
    return context.Read(*member, tangent);
}

} // namespace

void JsonCodec<Keyframe>::Write(const Keyframe& value, Json& out)
{
    out = Json::object();
    JsonCodec<float>::Write(value.time, out["time"]);
    JsonCodec<float>::Write(value.value, out["value"]);
    WriteTangent(value.inTangent, out["inTangent"]);
    WriteTangent(value.outTangent, out["outTangent"]);
}

bool JsonCodec<Keyframe>::Read(const Json& in, Keyframe& value, JsonReadContext& context)
{
    if (!in.is_object()) return context.FailExpected("a key object", in);
    // ReadMember lets an absent member pass, so the two required ones are checked first: {"time":
    // 1} alone fails here.
    if (!in.contains("time") || !in.contains("value")) return context.Fail(R"(a key needs a "time" and a "value")");
    return context.ReadMember(in, "time", value.time) && context.ReadMember(in, "value", value.value)
        && ReadTangent(in, "inTangent", value.inTangent, context) && ReadTangent(in, "outTangent", value.outTangent, context);
}

void JsonCodec<AnimationCurve>::Write(const AnimationCurve& value, Json& out)
{
    out = Json::object();
    JsonCodec<std::vector<Keyframe>>::Write(value.keys, out["keys"]);
}

bool JsonCodec<AnimationCurve>::Read(const Json& in, AnimationCurve& value, JsonReadContext& context)
{
    if (!in.is_object()) return context.FailExpected(R"({"keys": [...]})", in);
    std::vector<Keyframe> keys = value.keys;
    if (!context.ReadMember(in, "keys", keys)) return false;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Equal times pass, so two keys may share a moment. Times 0, 2, 1 fail at i = 2, because 1
        // is below 2.
        if (keys[i].time >= keys[i - 1].time) continue;
        auto scope = context.Enter("keys");
        auto index = context.Enter(i);
        // Evaluation looks keys up by time, so an unordered curve would give nonsense.
        return context.Fail(fmt::format("keys go in ascending time, but this one at {} follows one at {}", keys[i].time, keys[i - 1].time));
    }
    value.keys = std::move(keys);
    return true;
}

} // namespace engine
