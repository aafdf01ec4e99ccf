#pragma once

#include "tools/geometry/SimpleMesh.h"

#include "engine/core/Behaviour.h"

#include <glm/glm.hpp>

namespace engine {
class MeshFilter;
class MeshRenderer;
} // namespace engine

namespace Orvex::TechArt::Tools::Geometry {

// A ring of flame quads that all sit at the mesh origin; each quad's place on the ring is in UV
// channel 1, for the shader to spread them.
class GasFireGenerator : public engine::Behaviour {
public:
    int segments = 5;
    float radius = 1.0f;
    glm::vec2 size{1.0f, 1.0f};
    engine::MeshFilter* meshFilter = nullptr;
    engine::MeshRenderer* meshRenderer = nullptr;

    // An editor reset takes the filter and renderer from this object.
    void Reset();
    // An inspector edit rebuilds the mesh.
    void OnValidate() { UpdateMesh(); }
    void UpdateMesh();

    SimpleMesh BuildMesh() const;
    // The unit quad: bottom edge on y = 0, centred on x.
    static SimpleMesh Segment();
    static void AddSegment(SimpleMesh& mesh, const SimpleMesh& segment, const glm::mat4& matrix, const glm::vec3& size);
};

} // namespace Orvex::TechArt::Tools::Geometry
