#pragma once

#include "engine/rendering/Mesh.h"
#include "engine/serialization/JsonCodec.h"

#include <memory>

namespace engine {

// A mesh's shape, for meshes authored in templates:
// {"name": "Crate", "vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...]}, the triangles
// being the first sub-mesh's. Normals, UVs, colours, other sub-meshes and skinning are not
// carried. Each read makes a mesh of its own, so every instance of a template draws its own copy.
// Triangles come in threes and name vertices that exist.
template <>
struct JsonCodec<std::shared_ptr<Mesh>> {
    static void Write(const std::shared_ptr<Mesh>& value, nlohmann::ordered_json& out);
    static bool Read(const nlohmann::ordered_json& in, std::shared_ptr<Mesh>& value, JsonReadContext& context);
};

} // namespace engine
