/*
 * Fits an orthographic camera around a set of targets. SetupTargets stores transforms or ready
 * boxes, UpdateFollower merges both kinds into one world box, and Frame places the camera and
 * picks its size from that box. The last framed box serves both as the test for whether anything
 * changed and as the result that SilhouetteCamerasManager reads to work out the shared vertical
 * extent. Framing happens only while the camera is enabled, and Awake turns it off.
 */
#include "game/cameras/silhouettes/CameraSilhouetteFollower.h"

#include "framework/helpers/SceneObjectTools.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/math/VectorMath.h"
#include "engine/serialization/codecs/GlmCodecs.h"

#include <algorithm>

namespace Game {
namespace {

// The growing box starts inside out, so the first target sets it.
constexpr float StartExtent = 1000.0f;
// The orthographic size the corners are measured at, before the real size is set.
constexpr float MeasuringSize = 2.0f;

// Running minimum and maximum over the targets. The inside-out start works for coordinates within
// 1000 units of the origin: a first box from y 0 to 2 replaces 1000 and -1000 with 0 and 2.
struct MinMax {
    glm::vec3 min{StartExtent};
    glm::vec3 max{-StartExtent};

    // Grows over the box, and vertically over the common extent as well.
    void Grow(const engine::Bounds& box, const glm::vec2& commonY)
    {
        const glm::vec3 boxMin = box.Min();
        const glm::vec3 boxMax = box.Max();
        // The common extent joins only the y terms, so width and depth stay the targets' own. A
        // box from y 1 to 2 with a common extent of (0, 3) becomes 0 to 3, while the inverted
        // (1000, -1000) leaves it at 1 to 2.
        min = {std::min(min.x, boxMin.x), std::min({min.y, boxMin.y, commonY.x}), std::min(min.z, boxMin.z)};
        max = {std::max(max.x, boxMax.x), std::max({max.y, boxMax.y, commonY.y}), std::max(max.z, boxMax.z)};
    }
};

bool SameBox(const engine::Bounds& a, const engine::Bounds& b)
{
    // Compared with a tolerance, so rounding noise in the bounds does not trigger a new framing.
    return engine::VectorMath::Approximately(a.center, b.center) && engine::VectorMath::Approximately(a.Extents(), b.Extents());
}

} // namespace

const engine::FieldTable<CameraSilhouetteFollower::CameraSilhouetteFollowerSettings>&
CameraSilhouetteFollower::CameraSilhouetteFollowerSettings::Fields()
{
    static const auto table = engine::FieldTable<CameraSilhouetteFollowerSettings>{}
                                  .Add("PosOffset", &CameraSilhouetteFollowerSettings::PosOffset)
                                  .Add("LookOffset", &CameraSilhouetteFollowerSettings::LookOffset);
    return table;
}

const engine::FieldTable<CameraSilhouetteFollower>& CameraSilhouetteFollower::Fields()
{
    static const auto table = engine::FieldTable<CameraSilhouetteFollower>{}
                                  .Add("m_cameraSilhouetteFollowerSettings", &CameraSilhouetteFollower::m_cameraSilhouetteFollowerSettings)
                                  .Add("m_camera", &CameraSilhouetteFollower::m_camera);
    return table;
}

void CameraSilhouetteFollower::Awake()
{
    // It renders only while a picture shows it.
    if (engine::Camera* camera = m_camera.Get()) camera->SetEnabled(false);
}

void CameraSilhouetteFollower::SetupTargets(std::vector<engine::Ref<engine::Transform>> transforms)
{
    m_targetTransforms = std::move(transforms);
    // Lets the next update frame again even if the new targets span the same nonzero box as the
    // old ones.
    m_lastTargetBounds = {};
}

void CameraSilhouetteFollower::SetupTargets(std::vector<engine::Bounds> boxes)
{
    m_targetBounds = std::move(boxes);
    m_lastTargetBounds = {};
}

void CameraSilhouetteFollower::ChangeFollowerSettings(const CameraSilhouetteFollowerSettings& settings)
{
    m_cameraSilhouetteFollowerSettings = settings;
}

void CameraSilhouetteFollower::UpdateFollower(const glm::vec2& commonBoundsY)
{
    // Leaves early so that the inside-out starting box is not framed when no targets were set.
    if (m_targetTransforms.empty() && m_targetBounds.empty()) return;
    const engine::Camera* camera = m_camera.Get();
    if (!camera || !camera->Enabled()) return;
    MinMax box;
    for (const engine::Ref<engine::Transform>& target : m_targetTransforms)
        if (const engine::Transform* live = target.Get())
            box.Grow(Orvex::Core::Utils::SceneObjectTools::GetObjectBounds(live->GetSceneObject()), commonBoundsY);
    for (const engine::Bounds& target : m_targetBounds) box.Grow(target, commonBoundsY);
    const engine::Bounds framed = engine::Bounds::FromMinMax(box.min, box.max);
    if (SameBox(framed, m_lastTargetBounds)) return;
    // The stored box already includes the common extent, not just the targets' own reach.
    m_lastTargetBounds = framed;
    Frame(framed);
}

void CameraSilhouetteFollower::Frame(const engine::Bounds& box)
{
    engine::Transform& transform = GetTransform();
    // The position comes first because LookAt turns the camera from where it stands, and both must
    // be settled before the corners are projected below.
    transform.SetPosition(box.center + m_cameraSilhouetteFollowerSettings.PosOffset);
    transform.LookAt(box.center + m_cameraSilhouetteFollowerSettings.LookOffset);
    engine::Camera& camera = *m_camera.Get();
    // Viewport coordinates shrink as the orthographic size grows, so the corners are measured at a
    // fixed size; otherwise the result would depend on the previous framing.
    camera.SetOrthographicSize(MeasuringSize);
    const glm::vec3 low = camera.WorldToViewportPoint(box.center - box.Extents());
    const glm::vec3 high = camera.WorldToViewportPoint(box.center + box.Extents());
    // The two extreme corners span the picture.
    const float span = std::max(high.x - low.x, high.y - low.y);
    // A span of 1 fills the picture. If the box covers 1.5 pictures at size 2, size 3 makes it
    // fit; if it covers 0.5, size 1 does. A span of zero or less keeps the measuring size.
    if (span > 0.0f) camera.SetOrthographicSize(span * MeasuringSize);
}

} // namespace Game
