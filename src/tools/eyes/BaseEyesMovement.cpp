/*
 * Runs the life of an eye movement: start and stop each launch a routine that fades the handler's
 * weight, and Update sends the focus point while the movement is on. A new fade replaces the one
 * in progress.
 */
#include "tools/eyes/BaseEyesMovement.h"

#include "tools/eyes/EyesHandler.h"
#include "tools/eyes/ProgressRoutine.h"

#include <algorithm>

namespace Orvex::TechArt::Tools::Eyes {

void BaseEyesMovement::Init(EyesHandler& handler)
{
    m_handler = &handler;
    m_weight = 0.0f;
    m_moving = false;
}

void BaseEyesMovement::SetTarget(const glm::vec3& target)
{
    // Begins at the handler's present focus, so a movement can carry on from where the eyes are
    // aimed.
    m_currFocusPos = m_handler->FocusPos();
    m_targetFocusPos = target;
}

void BaseEyesMovement::StartMovement()
{
    m_moving = true;
    BlendWeight(1.0f, nullptr);
    OnStart();
}

void BaseEyesMovement::StopMovement()
{
    OnStop();
    // Moving stays true until the fade completes, so the focus is still sent while the weight
    // drops.
    BlendWeight(0.0f, [this] { m_moving = false; });
}

void BaseEyesMovement::BlendWeight(float to, std::function<void()> onComplete)
{
    StopRoutine(m_lerpingWeight);
    const float from = m_weight;
    auto step = [this, from, to](float p) {
        m_weight = m_settings->startCurve.Evaluate(p);
        m_handler->SetWeight(from + (to - from) * std::clamp(m_weight, 0.0f, 1.0f));
    };
    auto complete = [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        m_lerpingWeight = {};
    };
    m_lerpingWeight = StartRoutine(ProgressRoutine(m_settings->startDuration, std::move(step), std::move(complete)));
}

void BaseEyesMovement::Update()
{
    if (m_moving) UpdateHandler();
}

// Sends the current focus, not the target; bringing one towards the other is left to overrides.
void BaseEyesMovement::UpdateHandler() { m_handler->SetFocusTarget(m_currFocusPos); }

} // namespace Orvex::TechArt::Tools::Eyes
