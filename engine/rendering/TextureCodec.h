#pragma once

#include "engine/rendering/Texture2D.h"
#include "engine/serialization/JsonCodec.h"

#include <memory>

namespace engine {

// A texture named in content, written as its name ("Lightmap-0_comp_light"), null or "" for
// none. Every read of one name gives the same texture while any holder keeps it, so copies of
// a template and different templates naming one baked picture share it, as assets do. The
// picture itself is a 1x1 stand-in: nothing is drawn.
template <>
struct JsonCodec<std::shared_ptr<Texture2D>> {
    static void Write(const std::shared_ptr<Texture2D>& value, nlohmann::ordered_json& out);
    static bool Read(const nlohmann::ordered_json& in, std::shared_ptr<Texture2D>& value, JsonReadContext& context);
};

} // namespace engine
