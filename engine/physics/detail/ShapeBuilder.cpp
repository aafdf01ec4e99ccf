/*
 * Turns a collider description and a scale into a Bullet shape with the scale already in its
 * dimensions. BuildShape asks IsDegenerate first and relies on the answer: the mesh pointer is
 * dereferenced later without another check. Boxes, spheres and capsules use the scale's absolute
 * value, while hull vertices take the signed scale, so a mirrored mesh stays mirrored.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include "engine/physics/detail/BulletMath.h"
#include "engine/rendering/Mesh.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr float MinimumSize = 1e-6f;

// A capsule's cross-section must stay round, so the larger scale across its axis wins: (2, 1, 3)
// along axis 1 gives 3.
float OtherAxesScale(const glm::vec3& scale, int axis)
{
    const glm::vec3 s = glm::abs(scale);
    switch (axis) {
    case 0: return std::max(s.y, s.z);
    case 2: return std::max(s.x, s.y);
    default: return std::max(s.x, s.z);
    }
}

std::unique_ptr<btCollisionShape> BuildHull(const Mesh& mesh, const glm::vec3& scale)
{
    std::vector<btScalar> points;
    points.reserve(mesh.VertexCount() * 3);
    for (const glm::vec3& vertex : mesh.Vertices()) {
        const glm::vec3 scaled = vertex * scale;
        points.insert(points.end(), {scaled.x, scaled.y, scaled.z});
    }
    // Shrinking the hull by the margin puts the margin's outer skin on the mesh's surface.
    btConvexHullComputer hull;
    const btScalar margin = CONVEX_DISTANCE_MARGIN;
    // The 0.25 caps the shrink at a quarter of the distance from the hull's centre to its nearest
    // face. The result is the amount really used, negative when nothing was left.
    const btScalar shrunk = hull.compute(points.data(), 3 * sizeof(btScalar), static_cast<int>(mesh.VertexCount()), margin, 0.25f);
    // IsDegenerate counts only the mesh's vertices, so repeated points get this far and BuildShape
    // can still return null.
    if (hull.vertices.size() < 4) return nullptr;
    auto shape = std::make_unique<btConvexHullShape>(&hull.vertices[0].getX(), hull.vertices.size(), sizeof(btVector3));
    // A thin hull could not be shrunk all the way; its margin shrinks with it.
    shape->setMargin(shrunk >= 0.0f ? shrunk : 0.0f);
    return shape;
}

} // namespace

bool IsDegenerate(const ColliderShape& shape, const glm::vec3& scale)
{
    const glm::vec3 s = glm::abs(scale);
    if (s.x < MinimumSize || s.y < MinimumSize || s.z < MinimumSize) return true;
    switch (shape.kind) {
    case ColliderShape::Kind::Box: return glm::any(glm::lessThan(glm::abs(shape.size), glm::vec3(MinimumSize)));
    case ColliderShape::Kind::Sphere:
    // Height is not tested: a capsule of zero height still has the volume of its caps.
    case ColliderShape::Kind::Capsule: return std::abs(shape.radius) < MinimumSize;
    case ColliderShape::Kind::ConvexMesh: return !shape.mesh || shape.mesh->VertexCount() < 4;
    }
    return true;
}

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, const glm::vec3& scale)
{
    if (IsDegenerate(shape, scale)) return nullptr;
    const glm::vec3 s = glm::abs(scale);
    switch (shape.kind) {
    case ColliderShape::Kind::Box: return std::make_unique<btBoxShape>(ToBullet(glm::abs(shape.size) * s * 0.5f));
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(std::abs(shape.radius) * std::max({s.x, s.y, s.z}));
    case ColliderShape::Kind::Capsule: {
        const int axis = std::clamp(shape.direction, 0, 2);
        const float radius = std::abs(shape.radius) * OtherAxesScale(s, axis);
        const float height = std::abs(shape.height) * s[axis];
        // Radius 0.5 and height 2 leave a cylinder of 1; height 0.8 would give -0.2, so it becomes
        // 0 and the capsule a sphere.
        const float cylinder = std::max(0.0f, height - 2.0f * radius);
        if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    case ColliderShape::Kind::ConvexMesh: return BuildHull(*shape.mesh, scale);
    }
    return nullptr;
}

} // namespace engine::detail
