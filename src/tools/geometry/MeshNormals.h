#pragma once

#include "tools/gizmos/GizmoRecorder.h"

#include "engine/core/Behaviour.h"

namespace Orvex::TechArt::Tools::Geometry {

// Shows its mesh's normals as green lines while its object is selected. The normal is drawn as
// stored, not turned into world space.
class MeshNormals : public engine::Behaviour, public Gizmos::IGizmoDrawer {
public:
    bool show = true;
    float size = 1.0f;

    void DrawGizmos(Gizmos::GizmoRecorder& gizmos, bool selected) override;
};

} // namespace Orvex::TechArt::Tools::Geometry
