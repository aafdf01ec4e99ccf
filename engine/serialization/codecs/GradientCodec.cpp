/*
 * Converts gradients, with their colour keys, alpha keys and mode, to and from JSON. The two key
 * codecs differ in their payload but share the reading of the time, and one template reads both
 * lists and checks their order. The gradient's mode is read and checked before either list is
 * touched, but is stored last, once both lists are accepted.
 */
#include "engine/serialization/codecs/GradientCodec.h"

#include "engine/serialization/codecs/ColorCodec.h"

#include <fmt/format.h>

#include <vector>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

bool ReadKeyTime(const Json& in, float& time, JsonReadContext& context)
{
    // Needed because ReadMember accepts an absent member, which would silently leave the key at
    // its old time.
    if (!in.contains("time")) return context.Fail(R"(a gradient key needs a "time")");
    return context.ReadMember(in, "time", time);
}

// Evaluation finds keys by time, so an unordered list would give nonsense.
template <class Key>
bool ReadKeys(const Json& in, std::string_view member, std::vector<Key>& keys, JsonReadContext& context)
{
    // Works on a copy so that a bad list never reaches the caller's keys. Starting from the
    // present keys means an absent member passes the checks below and changes nothing, provided
    // those keys are in order.
    std::vector<Key> read = keys;
    if (!context.ReadMember(in, member, read)) return false;
    for (std::size_t i = 1; i < read.size(); ++i) {
        // Equal times are allowed, so two keys can sit at one point. Times 0, 0.5, 0.5 pass, while
        // 0, 0.5, 0.2 fail at index 2.
        if (read[i].time >= read[i - 1].time) continue;
        auto scope = context.Enter(member);
        auto index = context.Enter(i);
        return context.Fail(fmt::format("keys go in ascending time, but this one at {} follows one at {}", read[i].time, read[i - 1].time));
    }
    keys = std::move(read);
    return true;
}

} // namespace

void JsonCodec<GradientColorKey>::Write(const GradientColorKey& value, Json& out)
{
    out = Json::object();
    JsonCodec<Color>::Write(value.color, out["color"]);
    JsonCodec<float>::Write(value.time, out["time"]);
}

bool JsonCodec<GradientColorKey>::Read(const Json& in, GradientColorKey& value, JsonReadContext& context)
{
    if (!in.is_object()) return context.FailExpected("a colour key object", in);
    // Only the "color" member itself is required here: the colour codec lets single channels be
    // left out, and those keep what the key held.
    if (!in.contains("color")) return context.Fail(R"(a colour key needs a "color")");
    return context.ReadMember(in, "color", value.color) && ReadKeyTime(in, value.time, context);
}

void JsonCodec<GradientAlphaKey>::Write(const GradientAlphaKey& value, Json& out)
{
    out = Json::object();
    JsonCodec<float>::Write(value.alpha, out["alpha"]);
    JsonCodec<float>::Write(value.time, out["time"]);
}

bool JsonCodec<GradientAlphaKey>::Read(const Json& in, GradientAlphaKey& value, JsonReadContext& context)
{
    if (!in.is_object()) return context.FailExpected("an alpha key object", in);
    if (!in.contains("alpha")) return context.Fail(R"(an alpha key needs an "alpha")");
    return context.ReadMember(in, "alpha", value.alpha) && ReadKeyTime(in, value.time, context);
}

void JsonCodec<Gradient>::Write(const Gradient& value, Json& out)
{
    out = Json::object();
    JsonCodec<std::vector<GradientColorKey>>::Write(value.colorKeys, out["colorKeys"]);
    JsonCodec<std::vector<GradientAlphaKey>>::Write(value.alphaKeys, out["alphaKeys"]);
    JsonCodec<GradientMode>::Write(value.mode, out["mode"]);
}

bool JsonCodec<Gradient>::Read(const Json& in, Gradient& value, JsonReadContext& context)
{
    if (!in.is_object()) return context.FailExpected(R"({"colorKeys": [...], "alphaKeys": [...]})", in);
    GradientMode mode = value.mode;
    if (!context.ReadMember(in, "mode", mode)) return false;
    // An enum can hold numbers that have no enumerator, so the value read is compared with the two
    // known modes before it is used.
    if (mode != GradientMode::Blend && mode != GradientMode::Fixed) {
        auto scope = context.Enter("mode");
        return context.Fail(fmt::format("a gradient mode is 0 (blend) or 1 (fixed), not {}", static_cast<int>(mode)));
    }
    if (!ReadKeys(in, "colorKeys", value.colorKeys, context) || !ReadKeys(in, "alphaKeys", value.alphaKeys, context)) return false;
    value.mode = mode;
    return true;
}

} // namespace engine
