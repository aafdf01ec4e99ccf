/*
 * Drives three small demos of the geometry tools from scene objects wired in as raw pointers. Two
 * of them run on command: they gather input from the scene, hand it to a static tool and store the
 * resulting mesh in the filter. The third stores nothing and recomputes its test whenever its
 * gizmos are drawn, so it follows the transforms as they move.
 */
#include "tools/geometry/GeometryDemos.h"

#include "tools/geometry/Convexer.h"
#include "tools/geometry/DepthIntersection.h"
#include "tools/geometry/Triangulator.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"

namespace Orvex::TechArt::Tools::Geometry {

void TriangulationTest::Execute()
{
    std::vector<glm::vec3> outline;
    outline.reserve(transforms.size());
    for (const engine::Transform* transform : transforms) outline.push_back(transform->LocalPosition());
    // The indices refer to positions in the outline, so the same list in the same order must
    // become the mesh's vertices.
    const std::vector<int> tris = Triangulator::Execute(outline);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(outline);
    mesh->SetTriangles(std::vector<std::uint32_t>(tris.begin(), tris.end()), 0);
    filter->SetSharedMesh(std::move(mesh));
}

void TriangulationTest::DrawGizmos(Gizmos::GizmoRecorder& gizmos, bool)
{
    // Writing i + 1 < size() rather than i < size() - 1 keeps an empty list from wrapping the
    // unsigned size around.
    for (std::size_t i = 0; i + 1 < transforms.size(); ++i) gizmos.DrawLine(transforms[i]->Position(), transforms[i + 1]->Position());
}

void ConvexerTest::Generate()
{
    engine::Random& random = engine::Engine::Current().Random();
    std::vector<engine::SceneObject*> copies;
    std::vector<const engine::MeshFilter*> filters;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* copy = engine::Instantiate(*cube);
        engine::Transform& transform = copy->GetTransform();
        // A random value of 0.25 gives a coordinate of 0.25 * 2 - 1 = -0.5, and below a scale of
        // 1.25 on all axes.
        transform.SetPosition({random.Value() * 2.0f - 1.0f, random.Value() * 2.0f - 1.0f, random.Value() * 2.0f - 1.0f});
        transform.SetEulerAngles({random.Value() * 360.0f, random.Value() * 360.0f, random.Value() * 360.0f});
        transform.SetLocalScale(glm::vec3(1.0f + random.Value()));
        copies.push_back(copy);
        if (const auto* copyFilter = copy->GetComponent<engine::MeshFilter>()) filters.push_back(copyFilter);
    }
    filter->SetSharedMesh(Convexer::Execute(filters));
    // The filters belong to these copies, so the copies have to live until the hull is built.
    for (engine::SceneObject* copy : copies) engine::Engine::Current().DestroyImmediate(*copy);
}

void DepthIntersectionTest::DrawGizmos(Gizmos::GizmoRecorder& gizmos, bool)
{
    if (!knife || !model || !renderer || !filter || !filter->SharedMesh()) return;
    const bool cuts = DepthIntersection::Intersect(*knife, *model, filter->SharedMesh()->Vertices(), depth, maxDepth);
    gizmos.SetColor(cuts ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1});
    const engine::Bounds bounds = renderer->WorldBounds();
    gizmos.DrawWireCube(bounds.center, bounds.size);
}

} // namespace Orvex::TechArt::Tools::Geometry
