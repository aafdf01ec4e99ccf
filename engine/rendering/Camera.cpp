/*
 * Projects points between world, viewport and screen space, and keeps a per-engine list of enabled
 * cameras for lookup by tag. Screen conversions and rays chain through the viewport pair, which
 * takes its scale from HalfExtents. Pixel sizes are read afresh on each call, so a new target
 * texture counts from the next conversion.
 */
#include "engine/rendering/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/ui/Device.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The enabled cameras of one engine, in the order they were enabled.
struct EnabledCameras {
    explicit EnabledCameras(Engine&) {}
    std::vector<Camera*> cameras;
};

// Asks for the current engine on each call, so a camera must be disabled while the engine it was
// enabled under is current.
EnabledCameras& LiveCameras()
{
    return Engine::Current().Extension<EnabledCameras>();
}

} // namespace

Camera* Camera::FindByTag(std::string_view tag)
{
    for (Camera* camera : LiveCameras().cameras)
        if (camera->GetSceneObject().CompareTag(tag)) return camera;
    return nullptr;
}

const FieldTable<Camera>& Camera::Fields()
{
    // Render type, target texture and camera stack are not in the table.
    static const auto table = FieldTable<Camera>{}
                                  .Add("m_Orthographic", &Camera::m_orthographic)
                                  .Add("m_OrthographicSize", &Camera::m_orthographicSize)
                                  .Add("m_FieldOfView", &Camera::m_fieldOfView)
                                  .Add("m_NearClipPlane", &Camera::m_nearClipPlane)
                                  .Add("m_FarClipPlane", &Camera::m_farClipPlane)
                                  .Add("m_CullingMask", &Camera::m_cullingMask);
    return table;
}

void Camera::OnEnable()
{
    // A re-enabled camera goes last, so switching one off and on can change which camera a tag
    // finds first.
    LiveCameras().cameras.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(LiveCameras().cameras, this);
}

int Camera::PixelWidth() const
{
    return m_targetTexture ? m_targetTexture->Width() : Device::ScreenWidth();
}

int Camera::PixelHeight() const
{
    return m_targetTexture ? m_targetTexture->Height() : Device::ScreenHeight();
}

float Camera::Aspect() const
{
    const int height = PixelHeight();
    return height > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(height) : 1.0f;
}

void Camera::AddToStack(Camera& overlay)
{
    // Stacking a camera on itself or a second time does nothing; one already stacked keeps its
    // place.
    if (&overlay == this) return;
    for (const Ref<Camera>& stacked : m_cameraStack)
        if (stacked.Get() == &overlay) return;
    m_cameraStack.emplace_back(&overlay);
}

void Camera::RemoveFromStack(Camera& overlay)
{
    // Empty references are swept out too; AddToStack leaves them in place.
    std::erase_if(m_cameraStack, [&](const Ref<Camera>& stacked) { return !stacked || stacked.Get() == &overlay; });
}

glm::vec2 Camera::HalfExtents() const
{
    // A 60 degree field of view gives tan(30°), about 0.577, so at depth 10 the view reaches 5.77
    // above and below the centre.
    const float halfHeight = m_orthographic ? m_orthographicSize : std::tan(glm::radians(m_fieldOfView) * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const
{
    const Transform& transform = GetTransform();
    // The transform's scale is left out, so scaling the camera's object does not change the
    // projection.
    const glm::vec3 local = glm::inverse(transform.Rotation()) * (world - transform.Position());
    const glm::vec2 half = HalfExtents();
    // A point on the camera's own plane has no perspective: it projects as if at depth 1.
    const float depth = m_orthographic || std::abs(local.z) < 1e-6f ? 1.0f : local.z;
    // Behind a perspective camera depth is negative and mirrors x and y; the negative z returned
    // tells such points apart.
    const glm::vec2 ndc = glm::vec2(local.x, local.y) / (half * depth);
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const
{
    const glm::vec2 half = HalfExtents();
    const float depth = m_orthographic ? 1.0f : viewport.z;
    const glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    // Orthographic, size 5 and aspect 2: viewport (1, 0.5, 3) gives ndc (1, 0) and local (10, 0,
    // 3).
    const glm::vec3 local(ndc * half * depth, viewport.z);
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * local;
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const
{
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const
{
    const float width = static_cast<float>(std::max(PixelWidth(), 1));
    const float height = static_cast<float>(std::max(PixelHeight(), 1));
    return {screen.x / width, screen.y / height, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const
{
    const glm::vec3 nearPoint = ViewportToWorldPoint({viewport, m_nearClipPlane});
    if (m_orthographic) return {nearPoint, GetTransform().Forward()};
    // Perspective rays fan out from the camera; the near distance must not be 0, or this
    // difference has no direction.
    return {nearPoint, nearPoint - GetTransform().Position()};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const
{
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({screen, 0.0f})));
}

} // namespace engine
