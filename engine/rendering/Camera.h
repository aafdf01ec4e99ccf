#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Ray.h"
#include "engine/serialization/FieldTable.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class RenderTexture;

enum class CameraRenderType { Base, Overlay };

// A camera: nothing is drawn, but it projects. It looks along its transform's forward; viewport
// coordinates run 0..1 from the bottom left of its target, screen coordinates are pixels of the
// target (the device screen, or the render texture it draws into), and the z of both is the
// depth in front of the camera.
class Camera : public Behaviour {
public:
    static constexpr std::uint32_t Everything = 0xFFFFFFFFu;

    // The first enabled camera tagged "MainCamera", or none.
    static Camera* Main() { return FindByTag("MainCamera"); }
    // The first enabled camera on an object with this tag, or none.
    static Camera* FindByTag(std::string_view tag);

    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    // Half the view's height in world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearClipPlane() const { return m_nearClipPlane; }
    void SetNearClipPlane(float distance) { m_nearClipPlane = distance; }
    float FarClipPlane() const { return m_farClipPlane; }
    void SetFarClipPlane(float distance) { m_farClipPlane = distance; }

    std::uint32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(std::uint32_t mask) { m_cullingMask = mask; }
    bool Renders(int layer) const { return layer >= 0 && layer < 32 && (m_cullingMask & (1u << layer)) != 0; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_targetTexture = std::move(texture); }
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // Overlay cameras draw on top of a base camera, in the order of its stack.
    CameraRenderType RenderType() const { return m_renderType; }
    void SetRenderType(CameraRenderType type) { m_renderType = type; }
    const std::vector<Ref<Camera>>& CameraStack() const { return m_cameraStack; }
    void AddToStack(Camera& overlay);
    void RemoveFromStack(Camera& overlay);

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the point, in world space.
    Ray ViewportPointToRay(const glm::vec2& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    static const FieldTable<Camera>& Fields();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's width and height at depth 1 (perspective) or anywhere (orthographic).
    glm::vec2 HalfExtents() const;

    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_fieldOfView = 60.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    std::uint32_t m_cullingMask = Everything;
    CameraRenderType m_renderType = CameraRenderType::Base;
    std::shared_ptr<RenderTexture> m_targetTexture;
    std::vector<Ref<Camera>> m_cameraStack;
};

} // namespace engine
