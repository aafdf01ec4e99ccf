/*
 * Draws each point anew on every gizmo call; a count of 0 or less draws nothing, and 1 gives a
 * sphere at the origin.
 */
#include "tools/geometry/DistributionTest.h"

#include "tools/geometry/EvenSphereDistribution.h"

namespace Orvex::TechArt::Tools::Geometry {

void DistributionTest::DrawGizmos(Gizmos::GizmoRecorder& gizmos, bool)
{
    for (int i = 0; i < count; ++i) gizmos.DrawSphere(EvenSphereDistribution::Calculate(count, i, radius), 0.1f);
}

} // namespace Orvex::TechArt::Tools::Geometry
