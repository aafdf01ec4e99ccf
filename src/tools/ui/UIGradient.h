#pragma once

#include "engine/math/Gradient.h"
#include "engine/ui/GeometryGraphic.h"

#include <optional>

namespace Orvex::TechArt::Tools::Components::UI {

// A rectangle coloured by a gradient laid along `direction` (radians): 0 runs bottom to top,
// pi/2 left to right. The graphic's own tint is replaced.
class UIGradient : public engine::GeometryGraphic {
public:
    static const engine::FieldTable<UIGradient>& Fields();

    const std::optional<engine::Gradient>& GetGradient() const { return m_gradient; }
    void SetGradient(std::optional<engine::Gradient> gradient);
    float Direction() const { return m_direction; }
    void SetDirection(float direction);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    std::optional<engine::Gradient> m_gradient;
    float m_direction = 0.0f;
    bool m_missingGradientReported = false;
};

} // namespace Orvex::TechArt::Tools::Components::UI
