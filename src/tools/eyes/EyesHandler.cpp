/*
 * Aims two eye transforms at a common focus point. Changing the focus or its scale recomputes a
 * direction for each eye; LateUpdate then passes the directions through the post-processor and
 * turns the eyes towards them by the weight. The head root and both eyes must be set before the
 * focus calls, which read all three, while Start and LateUpdate do nothing until they are there.
 */
#include "tools/eyes/EyesHandler.h"

#include "tools/eyes/BaseEyePostProcessor.h"
#include "tools/math/ToolMath.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Orvex::TechArt::Tools::Eyes {

void EyesHandler::Init(engine::Transform& root)
{
    m_headRoot = &root;
    // Reads the eyes' positions, so SetEyes has to come before Init.
    ResetTarget();
}

// 0 means there is no post-processor; directions then pass through unlimited rather than being
// held to zero degrees.
float EyesHandler::Constraint() const { return m_eyePostProcessor ? m_eyePostProcessor->Constraint() : 0.0f; }

void EyesHandler::SetEyes(engine::Transform* left, engine::Transform* right)
{
    m_left = left;
    m_right = right;
}

void EyesHandler::ResetTarget()
{
    m_focusScale = 1.0f;
    // Puts the focus straight ahead of the head at the distance last measured by UpdateTargets,
    // which then measures it again.
    m_focusPos = GetEyesPos() + m_headRoot->Forward() * m_focusDistance;
    UpdateTargets();
}

void EyesHandler::SetFocusTarget(const glm::vec3& target)
{
    m_focusPos = target;
    UpdateTargets();
}

void EyesHandler::SetFocusScale(float scale)
{
    m_focusScale = scale;
    UpdateTargets();
}

glm::vec3 EyesHandler::GetEyesPos() const { return (m_left->Position() + m_right->Position()) * 0.5f; }

void EyesHandler::Start()
{
    if (m_headRoot && m_left && m_right) UpdateTargets();
}

void EyesHandler::UpdateTargets()
{
    const glm::vec3 left = m_left->Position();
    const glm::vec3 right = m_right->Position();
    // A quarter of the eye distance at scale 1: eyes 0.06 apart give 0.015 to each side, so the
    // two focus points lie 0.03 apart. Scale 0 makes both eyes meet at the focus, and scale 2 sets
    // the points as far apart as the eyes.
    const float spread = m_focusScale * glm::distance(left, right) * 0.5f * 0.5f;
    const glm::vec3 headRight = m_headRoot->Right();
    m_leftFocus = m_focusPos - headRight * spread;
    m_rightFocus = m_focusPos + headRight * spread;
    m_leftDir = Math::Normalized(m_leftFocus - left);
    m_rightDir = Math::Normalized(m_rightFocus - right);
    m_eyesPos = (left + right) * 0.5f;
    m_focusDistance = glm::distance(m_focusPos, m_eyesPos);
}

glm::vec3 EyesHandler::PostProcess(const glm::vec3& dir)
{
    if (m_eyePostProcessor) return m_eyePostProcessor->PostProcess(dir);
    // Reported once per handler, since this runs for both eyes on every LateUpdate.
    if (!m_missingPostProcessorReported)
        engine::Log::Error("ERROR: EyesHandler: LateUpdate(): eyePostProcessor of {} is NULL!", GetSceneObject().Name());
    m_missingPostProcessorReported = true;
    return dir;
}

void EyesHandler::LateUpdate()
{
    if (!m_headRoot || !m_left || !m_right) return;
    // The result replaces the stored direction, so until UpdateTargets runs again the next frame
    // starts from the processed one.
    m_leftDir = PostProcess(m_leftDir);
    m_rightDir = PostProcess(m_rightDir);
    const glm::vec3 up = m_headRoot->Up();
    const float w = std::clamp(m_weight, 0.0f, 1.0f);
    Turn(*m_left, m_leftDir, up, w);
    Turn(*m_right, m_rightDir, up, w);
}

void EyesHandler::Turn(engine::Transform& eye, const glm::vec3& dir, const glm::vec3& up, float w) const
{
    const glm::vec3 forward = eye.Forward();
    // Blends along the straight line between the directions: forward (0, 0, 1) and dir (1, 0, 0)
    // at w = 0.5 give (0.5, 0, 0.5), a turn of 45 degrees. It starts from the eye's present
    // forward, so with a partial weight repeated frames draw closer to dir unless something else
    // resets the eye.
    const glm::vec3 look = forward + (dir - forward) * w;
    // A zero blend (opposite directions half way) has no rotation to look along.
    if (glm::length(look) < 1e-6f) return;
    eye.SetRotation(engine::Transform::LookRotation(look, up));
}

} // namespace Orvex::TechArt::Tools::Eyes
