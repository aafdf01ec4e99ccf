/*
 * Builds the ring as one mesh by appending the same quad once per segment. The vertices carry only
 * the quad's size, while its place on the ring travels as a pivot in UV channel 1. UpdateMesh()
 * looks up the components if needed, then gives the filter a newly built mesh.
 */
#include "tools/geometry/GasFireGenerator.h"

#include "tools/geometry/MeshComponents.h"

#include "engine/core/SceneObject.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace Orvex::TechArt::Tools::Geometry {

SimpleMesh GasFireGenerator::Segment()
{
    SimpleMesh segment;
    const glm::vec3 vertices[] = {{-0.5f, 1, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 1, 0}};
    // The two triangles share the diagonal between corners 0 and 2.
    const int tris[] = {0, 2, 1, 0, 3, 2};
    const glm::vec3 normals[] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    const glm::vec4 uvs[] = {{0, 1, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}};
    segment.AddTris(tris, false);
    segment.AddVertices(vertices);
    segment.AddNormals(normals);
    segment.AddUV(uvs, 0);
    return segment;
}

void GasFireGenerator::AddSegment(SimpleMesh& mesh, const SimpleMesh& segment, const glm::mat4& matrix, const glm::vec3& size)
{
    mesh.AddTris(segment.Tris(), false);
    std::vector<glm::vec3> vertices = segment.Vertices();
    // Only the size is applied, not the matrix, which is what leaves the quads stacked at the
    // origin.
    for (glm::vec3& vertex : vertices) vertex *= size;
    std::vector<glm::vec3> normals = segment.Normals();
    for (glm::vec3& normal : normals) normal = glm::vec3(matrix * glm::vec4(normal, 0.0f));
    mesh.AddVertices(vertices);
    mesh.AddNormals(normals);
    mesh.AddUV(segment.GetUV(0), 0);
    // Transforming the origin with w = 1 picks out the matrix's translation, so all vertices of a
    // quad carry the same pivot.
    const std::vector<glm::vec4> pivots(vertices.size(), matrix * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    mesh.AddUV(pivots, 1);
}

void GasFireGenerator::Reset()
{
    meshFilter = &RequireMeshComponents(GetSceneObject());
    meshRenderer = GetComponent<engine::MeshRenderer>();
}

void GasFireGenerator::UpdateMesh()
{
    if (!meshFilter) Reset();
    meshFilter->SetSharedMesh(BuildMesh().ToMesh());
}

SimpleMesh GasFireGenerator::BuildMesh() const
{
    SimpleMesh mesh;
    const SimpleMesh segment = Segment();
    const glm::vec3 scale(size.x, size.y, 0.0f);
    for (int i = 0; i < segments; ++i) {
        // The fraction stays below 1, so the last quad does not land on the first: 5 segments
        // stand at 0, 72, 144, 216 and 288 degrees.
        const float angle = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * glm::pi<float>();
        // Angle 0 lies on +z and the ring turns towards +x: with 4 segments and a radius of 2,
        // segment 1 is at (2, 0, 0).
        const glm::vec3 place(std::sin(angle) * radius, 0.0f, std::cos(angle) * radius);
        // The scale is applied before the translation, so the size does not change the distance
        // from the centre.
        const glm::mat4 matrix = glm::scale(glm::translate(glm::mat4(1.0f), place), scale);
        AddSegment(mesh, segment, matrix, scale);
    }
    return mesh;
}

} // namespace Orvex::TechArt::Tools::Geometry
