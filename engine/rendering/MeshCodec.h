#pragma once

#include "engine/rendering/Mesh.h"
#include "engine/serialization/JsonCodec.h"

#include <memory>

namespace engine {

// A mesh written out in full, for meshes authored in templates:
// {"name": "Crate", "vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...]}. Each read makes a
// mesh of its own, so every instance of a template draws its own copy. Triangles come in threes
// and name vertices that exist.
template <>
struct JsonCodec<std::shared_ptr<Mesh>> {
    static void Write(const std::shared_ptr<Mesh>& value, nlohmann::ordered_json& out);
    static bool Read(const nlohmann::ordered_json& in, std::shared_ptr<Mesh>& value, JsonReadContext& context);
};

} // namespace engine
