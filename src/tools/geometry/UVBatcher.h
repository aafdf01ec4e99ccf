#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Mesh;
class SceneObject;
} // namespace engine

namespace Orvex::TechArt::Tools::Geometry {

// Packs several meshes' UVs into one atlas grid of ceil(sqrt n) columns.
class UVBatcher {
public:
    // Writes the packed channel `index` of every object's shared mesh to channel `index` of mesh.
    static void Batch(engine::Mesh& mesh, const std::vector<engine::SceneObject*>& gos, int index);
    // Each object's UVs scaled into its grid cell, concatenated in order.
    static std::vector<glm::vec4> Pack(const std::vector<std::vector<glm::vec4>>& objectUVs);
    // The cell offset of object i of n.
    static glm::vec2 Offset(int i, int n);
    static glm::vec2 CellSize(int n);
};

} // namespace Orvex::TechArt::Tools::Geometry
