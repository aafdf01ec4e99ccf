/*
 * Shared base for eye movements that differ in how the focus travels. A caller gives it a handler
 * with Init, then sets a target and starts; a subclass reacts in OnStart and OnStop and may
 * override UpdateHandler to advance the current focus. Init comes first, because the handler
 * pointer starts as null and the other steps use it.
 */
#pragma once

#include "tools/eyes/EyesMovementSettings.h"
#include "tools/eyes/IEyesMovement.h"

#include "engine/core/Behaviour.h"

#include <functional>
#include <memory>

namespace Orvex::TechArt::Tools::Eyes {

// Drives a handler's focus point over time; starting fades the handler's weight in, stopping
// fades it out and ends `moving` when the fade is done.
class BaseEyesMovement : public engine::Behaviour, public IEyesMovement {
public:
    // Must not be null. A running fade reads the curve through this pointer at each step, so a
    // swap takes effect in the middle of it.
    void SetSettings(std::shared_ptr<const EyesMovementSettings> settings) { m_settings = std::move(settings); }

    void Init(EyesHandler& handler) override;
    void SetTarget(const glm::vec3& target) override;
    void StartMovement() override;
    void StopMovement() override;

    bool Moving() const { return m_moving; }
    float BlendWeight() const { return m_weight; }
    const glm::vec3& CurrFocusPos() const { return m_currFocusPos; }
    const glm::vec3& TargetFocusPos() const { return m_targetFocusPos; }

protected:
    void Update() override;
    virtual void UpdateHandler();
    // Called once the movement is marked as moving and its fade-in has been launched.
    virtual void OnStart() = 0;
    // Called before the fade-out is launched.
    virtual void OnStop() = 0;

    const EyesMovementSettings& Settings() const { return *m_settings; }
    EyesHandler& Handler() const { return *m_handler; }

    glm::vec3 m_currFocusPos{0.0f};
    glm::vec3 m_targetFocusPos{0.0f};

private:
    void BlendWeight(float to, std::function<void()> onComplete);

    std::shared_ptr<const EyesMovementSettings> m_settings = std::make_shared<EyesMovementSettings>();
    EyesHandler* m_handler = nullptr;
    // The fade in progress; kept so that the next fade can stop it, and emptied on completion.
    engine::RoutineHandle m_lerpingWeight;
    float m_weight = 0.0f;
    bool m_moving = false;
};

} // namespace Orvex::TechArt::Tools::Eyes
