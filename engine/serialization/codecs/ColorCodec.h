/*
 * Stores a colour as an object of four named float channels, and reads it back over an existing
 * colour so that a partial object changes just the channels it names.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/serialization/JsonCodec.h"

namespace engine {

// {"r": 1, "g": 0.5, "b": 0, "a": 1}; a channel left out keeps the value it had.
template <>
struct JsonCodec<Color> {
    static void Write(const Color& value, nlohmann::ordered_json& out)
    {
        out = nlohmann::ordered_json::object();
        JsonCodec<float>::Write(value.r, out["r"]);
        JsonCodec<float>::Write(value.g, out["g"]);
        JsonCodec<float>::Write(value.b, out["b"]);
        JsonCodec<float>::Write(value.a, out["a"]);
    }
    static bool Read(const nlohmann::ordered_json& in, Color& value, JsonReadContext& context)
    {
        if (!in.is_object()) return context.FailExpected(R"(an object of "r", "g", "b" and "a")", in);
        // Reading stops at the first channel that fails, and those before it are already replaced:
        // a bad "b" leaves new r and g beside the old a.
        return context.ReadMember(in, "r", value.r) && context.ReadMember(in, "g", value.g) && context.ReadMember(in, "b", value.b)
            && context.ReadMember(in, "a", value.a);
    }
};

} // namespace engine
