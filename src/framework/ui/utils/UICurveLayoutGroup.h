#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace Orvex::Core::UI {

// Lines the active children up along a curve at even arc-length steps, the first at its start
// and the last at its end. The curve maps x in [0, 1] to y, both as fractions of the group's
// rectangle. The owner calls UpdateLayout after changing the children.
class UICurveLayoutGroup : public engine::Behaviour {
public:
    static const engine::FieldTable<UICurveLayoutGroup>& Fields();

    void SetCurve(engine::AnimationCurve curve) { m_animationCurve = std::move(curve); }
    void SetCurveStepsCount(int steps) { m_curveStepsCount = steps; }

    void UpdateLayout();

protected:
    void Awake() override;

private:
    // Where along the sampled curve the arc length reaches `length`; (0, 0) when it never does.
    glm::vec2 PointAtLength(float length) const;
    float SegmentLength(int segment) const;

    engine::AnimationCurve m_animationCurve;
    int m_curveStepsCount = 50;
    engine::Ref<engine::RectTransform> m_cachedRectTransform;
};

} // namespace Orvex::Core::UI
