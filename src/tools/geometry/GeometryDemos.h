#pragma once

#include "tools/gizmos/GizmoRecorder.h"

#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace engine {
class MeshFilter;
class MeshRenderer;
class SceneObject;
class Transform;
} // namespace engine

namespace Orvex::TechArt::Tools::Geometry {

// Demo driver: triangulates its transforms' local positions into `filter`'s mesh.
class TriangulationTest : public engine::Behaviour, public Gizmos::IGizmoDrawer {
public:
    std::vector<engine::Transform*> transforms;
    engine::MeshFilter* filter = nullptr;

    // The "Execute" command.
    void Execute();
    void DrawGizmos(Gizmos::GizmoRecorder& gizmos, bool selected) override;
};

// Demo driver: the hull of `count` randomly placed copies of a cube.
class ConvexerTest : public engine::Behaviour {
public:
    engine::MeshFilter* filter = nullptr;
    int count = 0;
    engine::SceneObject* cube = nullptr;

    // The "Generate" command.
    void Generate();
};

// Demo driver: the model's renderer box turns red while the knife cuts deep enough.
class DepthIntersectionTest : public engine::Behaviour, public Gizmos::IGizmoDrawer {
public:
    engine::Transform* knife = nullptr;
    engine::Transform* model = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    engine::MeshFilter* filter = nullptr;
    float depth = 0.0f;
    float maxDepth = 0.0f;

    void DrawGizmos(Gizmos::GizmoRecorder& gizmos, bool selected) override;
};

} // namespace Orvex::TechArt::Tools::Geometry
