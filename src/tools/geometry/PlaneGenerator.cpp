/*
 * Generates a flat grid centred on the origin and gives it to the object's mesh filter. Generate
 * calls BuildMesh, which first repairs the sizes, then lays out the vertices row by row,
 * optionally shifts them within the plane, and links them into two triangles per cell. OnValidate
 * runs the same path after filling in defaults.
 */
#include "tools/geometry/PlaneGenerator.h"

#include "tools/geometry/MeshComponents.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Orvex::TechArt::Tools::Geometry {
namespace {

// A component at or below 0 would make the grid endless or negative.
bool RepairComponents(glm::vec2& v)
{
    bool repaired = false;
    for (int i = 0; i < 2; ++i) {
        // Written as "not above 0", the test also catches NaN.
        if (v[i] > 0.0f) continue;
        v[i] = 1.0f;
        repaired = true;
    }
    return repaired;
}

} // namespace

void PlaneGenerator::OnValidate()
{
    // Sizes that are entirely zero get their default silently; a single bad component is left to
    // RepairGrid, which logs an error.
    if (size == glm::vec2(0.0f)) size = {1.0f, 1.0f};
    if (segmentSize == glm::vec2(0.0f)) segmentSize = {1.0f, 1.0f};
    Generate();
}

void PlaneGenerator::Generate() { RequireMeshComponents(GetSceneObject()).SetSharedMesh(BuildMesh().ToMesh()); }

void PlaneGenerator::RepairGrid()
{
    if (RepairComponents(size))
        engine::Log::Error("ERROR: PlaneGenerator: Generate(): size of {} must be above 0, taken as 1!", GetSceneObject().Name());
    if (RepairComponents(segmentSize))
        engine::Log::Error(
            "ERROR: PlaneGenerator: Generate(): segmentSize of {} must be above 0, taken as 1!", GetSceneObject().Name());
}

std::string PlaneGenerator::MeshName() const { return fmt::format("Plane {:.1f}x{:.1f}", size.x, size.y); }

float PlaneGenerator::GetRandomValue(float x, float z)
{
    if (!usePerlinNoise) return engine::Engine::Current().Random().Value();
    // Noise depends on the position, so the same point and settings sample the same place, unlike
    // the random branch.
    return m_noise.Sample(perlinNoiseOffset + perlinNoiseScale * x, perlinNoiseOffset + perlinNoiseScale * z);
}

SimpleMesh PlaneGenerator::BuildMesh()
{
    RepairGrid();
    // Rounding up covers the remainder: a size of 10 with segments of 3 gives 4 cells.
    const int nx = static_cast<int>(std::ceil(size.x / segmentSize.x));
    const int nz = static_cast<int>(std::ceil(size.y / segmentSize.y));
    const int width = nx + 1;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec4> uvs;
    vertices.reserve(static_cast<std::size_t>(width) * (nz + 1));
    uvs.reserve(vertices.capacity());
    for (int z = 0; z <= nz; ++z) {
        for (int x = 0; x <= nx; ++x) {
            // The last line is pulled back to the edge, so that example has lines at 0, 3, 6, 9
            // and 10.
            float px = std::min(size.x, segmentSize.x * static_cast<float>(x));
            float pz = std::min(size.y, segmentSize.y * static_cast<float>(z));
            if (randomizeVertices) {
                // With flatEdge set, border vertices are not moved across their own edge, so the
                // outline stays straight; they may still slide along it.
                if ((x > 0 && x < nx) || !flatEdge) px += value * GetRandomValue(px, pz) * segmentSize.x;
                // px already includes its shift here, so with Perlin noise the order of these two
                // lines affects the result.
                if ((z > 0 && z < nz) || !flatEdge) pz += value * GetRandomValue(px, pz) * segmentSize.y;
            }
            // Moves the grid's centre to the origin and starts row 0 at +size.y / 2, running
            // towards negative z.
            vertices.emplace_back(px - size.x / 2.0f, 0.0f, size.y / 2.0f - pz);
            uvs.emplace_back(px / size.x, pz / size.y, 0.0f, 0.0f);
        }
    }
    std::vector<int> tris;
    tris.reserve(static_cast<std::size_t>(nx) * nz * 6);
    for (int x = 0; x < nx; ++x) {
        for (int z = 0; z < nz; ++z) {
            // The cell's first corner; e + width is the same column one row on. With width 5, x =
            // 1 and z = 2, e is 11 and the triangles are {11, 12, 16} and {12, 17, 16}.
            const int e = z * width + x;
            tris.insert(tris.end(), {e, e + 1, e + width, e + 1, e + width + 1, e + width});
        }
    }
    SimpleMesh mesh(MeshName());
    mesh.AddTris(tris, true);
    mesh.AddVertices(vertices);
    // Shifts happen within the plane and y stays 0, so a single upward normal fits all vertices.
    const std::vector<glm::vec3> normals(vertices.size(), glm::vec3(0.0f, 1.0f, 0.0f));
    mesh.AddNormals(normals);
    mesh.AddUV(uvs, 0);
    return mesh;
}

} // namespace Orvex::TechArt::Tools::Geometry
