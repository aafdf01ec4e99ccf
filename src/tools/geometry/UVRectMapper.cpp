/*
 * Replaces a mesh's first UV channel with a top-down projection of its world positions, measured
 * as fractions of a rectangle.
 */
#include "tools/geometry/UVRectMapper.h"

#include "engine/core/Transform.h"
#include "engine/rendering/Mesh.h"

#include <stdexcept>

namespace Orvex::TechArt::Tools::Geometry {

void UVRectMapper::Map(const engine::Transform& transform, engine::Mesh& mesh, const engine::Rect& rect)
{
    // Both checks come before SetUVs, so a failure changes nothing; this one also prevents a
    // division by zero below.
    if (rect.width == 0.0f || rect.height == 0.0f) throw std::invalid_argument("The rectangle to map into has no area.");
    std::vector<glm::vec4> uvs = mesh.GetUVs(0);
    const std::vector<glm::vec3>& vertices = mesh.Vertices();
    if (uvs.size() != vertices.size()) throw std::out_of_range("UV channel 0 needs one entry a vertex.");
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3 world = transform.TransformPoint(vertices[i]);
        // With rect.x = 2 and width 4, world x = 3 maps to 0.25. Vertices beyond the rectangle get
        // values outside 0..1.
        uvs[i] = {(world.x - rect.x) / rect.width, (world.z - rect.y) / rect.height, 0.0f, 0.0f};
    }
    mesh.SetUVs(0, std::move(uvs));
}

} // namespace Orvex::TechArt::Tools::Geometry
