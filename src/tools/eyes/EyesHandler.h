/*
 * Holds the focus state that an eye movement and the eye bones share. A movement writes the focus
 * through SetFocusTarget() and reads back the position, distance, angle limit and head transform
 * to place its next target. The root, bones and post-processor are kept as raw pointers that start
 * null, so they have to be supplied before use and must outlive it.
 */
#pragma once

#include "tools/eyes/IComponent.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

namespace Orvex::TechArt::Tools::Eyes {

class BaseEyePostProcessor;

// Turns two eye bones towards two focus points spread around one focus point, after the
// post-processor has clamped each direction, blending by `weight` every frame.
class EyesHandler : public engine::Behaviour, public IComponent {
public:
    void Init(engine::Transform& root) override;

    // Null until a head root is stored, so code that places targets in head space can run only
    // after that.
    engine::Transform* Transform() const { return m_headRoot; }
    float FocusDistance() const { return m_focusDistance; }
    // The random movement takes this as degrees and draws each of its two angles between minus and
    // plus this value.
    float Constraint() const;
    // The stored midpoint, which can lag behind GetEyesPos() once the bones have moved.
    const glm::vec3& EyesPos() const { return m_eyesPos; }
    const glm::vec3& FocusPos() const { return m_focusPos; }
    const glm::vec3& LeftFocus() const { return m_leftFocus; }
    const glm::vec3& RightFocus() const { return m_rightFocus; }
    const glm::vec3& LeftDir() const { return m_leftDir; }
    const glm::vec3& RightDir() const { return m_rightDir; }
    float Weight() const { return m_weight; }

    void SetEyes(engine::Transform* left, engine::Transform* right);
    void SetPostProcessor(BaseEyePostProcessor* postProcessor) { m_eyePostProcessor = postProcessor; }

    void ResetTarget();
    void SetFocusTarget(const glm::vec3& target);
    void SetFocusScale(float scale);
    // Stored as given, with no clamp to 0..1.
    void SetWeight(float weight) { m_weight = weight; }
    // The current midpoint of the eye bones.
    glm::vec3 GetEyesPos() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void UpdateTargets();
    glm::vec3 PostProcess(const glm::vec3& dir);
    void Turn(engine::Transform& eye, const glm::vec3& dir, const glm::vec3& up, float w) const;

    engine::Transform* m_headRoot = nullptr;
    engine::Transform* m_left = nullptr;
    engine::Transform* m_right = nullptr;
    float m_focusDistance = 1.0f;
    float m_focusScale = 1.0f;
    BaseEyePostProcessor* m_eyePostProcessor = nullptr;
    glm::vec3 m_eyesPos{0.0f};
    glm::vec3 m_focusPos{0.0f};
    glm::vec3 m_leftFocus{0.0f};
    glm::vec3 m_rightFocus{0.0f};
    float m_weight = 1.0f;
    glm::vec3 m_leftDir{0.0f, 0.0f, 1.0f};
    glm::vec3 m_rightDir{0.0f, 0.0f, 1.0f};
    bool m_missingPostProcessorReported = false;
};

} // namespace Orvex::TechArt::Tools::Eyes
