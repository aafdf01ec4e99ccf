#pragma once

#include "tools/gizmos/GizmoRecorder.h"

#include "engine/core/Behaviour.h"

namespace Orvex::TechArt::Tools::Geometry {

// Demo driver: shows the even sphere distribution as small spheres.
class DistributionTest : public engine::Behaviour, public Gizmos::IGizmoDrawer {
public:
    int count = 0;
    float radius = 1.0f;

    void DrawGizmos(Gizmos::GizmoRecorder& gizmos, bool selected) override;
};

} // namespace Orvex::TechArt::Tools::Geometry
