#pragma once

#include "tools/geometry/SimpleMesh.h"

#include "engine/core/Behaviour.h"
#include "engine/math/PerlinNoise.h"

#include <glm/glm.hpp>

#include <string>

namespace Orvex::TechArt::Tools::Geometry {

// A subdivided plane in the xz plane (size.y runs along -z), its inner vertices optionally
// pushed forward by random or noise jitter.
class PlaneGenerator : public engine::Behaviour {
public:
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 segmentSize{1.0f, 1.0f};
    bool randomizeVertices = false;
    bool flatEdge = false;
    float value = 0.0f;
    bool usePerlinNoise = false;
    float perlinNoiseScale = 1.0f;
    float perlinNoiseOffset = 0.0f;

    // An inspector edit: an all-zero size or segment size becomes (1, 1), then Generate().
    void OnValidate();
    // The grid becomes the shared mesh of the object's mesh filter.
    void Generate();
    // The grid with its vertices, triangles, normals and UV channel 0; sizes and segment sizes
    // below or at 0 are taken as 1 (logged).
    SimpleMesh BuildMesh();
    // "Plane 2.0x1.0"
    std::string MeshName() const;
    float GetRandomValue(float x, float z);

private:
    void RepairGrid();

    engine::PerlinNoise m_noise;
};

} // namespace Orvex::TechArt::Tools::Geometry
