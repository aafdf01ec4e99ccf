#pragma once

#include "engine/ui/Rect.h"

namespace engine {
class Mesh;
class Transform;
} // namespace engine

namespace Orvex::TechArt::Tools::Geometry {

// Projects a mesh's world x and z into a rectangle as its UV channel 0.
class UVRectMapper {
public:
    // The mesh needs a UV channel 0 of one entry a vertex; a rectangle without area is an
    // argument error (std::invalid_argument) and the mesh is left as it was.
    static void Map(const engine::Transform& transform, engine::Mesh& mesh, const engine::Rect& rect);
};

} // namespace Orvex::TechArt::Tools::Geometry
