#pragma once

#include "tools/eyes/IEyePostProcessor.h"

#include "engine/core/Behaviour.h"

namespace Orvex::TechArt::Tools::Eyes {

class EyesHandler;

// Keeps an eye direction inside a cone of half-angle `constraint` (degrees) around the head's forward.
class BaseEyePostProcessor : public engine::Behaviour, public IEyePostProcessor {
public:
    void Init(EyesHandler& handler) { m_handler = &handler; }
    float Constraint() const { return m_constraint; }
    void SetConstraint(float constraint) { m_constraint = constraint; }

    glm::vec3 PostProcess(const glm::vec3& eyeDir) override { return ClampDirection(OnPostProcess(eyeDir)); }
    // An inspector edit takes the handler from the same object.
    void OnValidate();

protected:
    virtual glm::vec3 OnPostProcess(const glm::vec3& eyeDir) { return eyeDir; }

private:
    glm::vec3 ClampDirection(const glm::vec3& dir) const;

    EyesHandler* m_handler = nullptr;
    float m_constraint = 20.0f;
};

} // namespace Orvex::TechArt::Tools::Eyes
