/*
 * Keeps a number within a range, mirrors it in the anchors of a fill rectangle and sets it from
 * the pointer. Value changes from code and from dragging all end in Set, which clamps, stores,
 * redraws the fill and then notifies. Changes to the limits or to rounding pass the current value
 * through Set again, so it stays valid under the new rules.
 */
#include "engine/ui/Slider.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform* Slider::FillRect() const
{
    return m_fillRect.Get();
}

const FieldTable<Slider>& Slider::Fields()
{
    static const auto table = FieldTable<Slider>{}.Add("m_MinValue", &Slider::m_min).Add("m_MaxValue", &Slider::m_max).Add("m_Value", &Slider::m_value).Add("m_WholeNumbers", &Slider::m_wholeNumbers);
    return table;
}

void Slider::SetMinValue(float min)
{
    if (min == m_min) return;
    m_min = min;
    Set(m_value, true);
    // Set returns early when the value survives the new limit, yet its share has changed: 5 in
    // 0..10 fills 0.5, in 0..20 only 0.25.
    UpdateFill();
}

void Slider::SetMaxValue(float max)
{
    if (max == m_max) return;
    m_max = max;
    Set(m_value, true);
    UpdateFill();
}

void Slider::SetWholeNumbers(bool whole)
{
    if (whole == m_wholeNumbers) return;
    m_wholeNumbers = whole;
    Set(m_value, true);
}

void Slider::SetDirection(Direction direction)
{
    m_direction = direction;
    UpdateFill();
}

float Slider::Clamped(float value) const
{
    if (m_wholeNumbers) value = std::round(value);
    // The limits are sorted because std::clamp needs low <= high, and a caller may set the minimum
    // above the maximum.
    return std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
}

void Slider::Set(float value, bool notify)
{
    const float clamped = Clamped(value);
    if (clamped == m_value) return;
    // Stored and shown before the listeners run, so a listener that reads the slider sees the new
    // value.
    m_value = clamped;
    UpdateFill();
    if (notify) m_onValueChanged.Invoke(m_value);
}

float Slider::NormalizedValue() const
{
    if (m_min == m_max) return 0.0f;
    return std::clamp((m_value - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized)
{
    SetValue(m_min + (m_max - m_min) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* fill)
{
    m_fillRect = fill;
    UpdateFill();
}

int Slider::AxisOfDirection() const
{
    return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
}

void Slider::UpdateFill()
{
    RectTransform* fill = m_fillRect.Get();
    if (!fill) return;
    glm::vec2 min(0.0f);
    glm::vec2 max(1.0f);
    const int axis = AxisOfDirection();
    // Reversed directions grow from the high end: at 0.25 the fill spans 0.75..1 instead of
    // 0..0.25.
    if (Reversed()) min[axis] = 1.0f - NormalizedValue();
    else max[axis] = NormalizedValue();
    fill->SetAnchors(min, max);
}

void Slider::SetFromPointer(const PointerEvent& event)
{
    if (!IsInteractable()) return;
    const RectTransform& rect = RectTransform::Require(GetSceneObject());
    const Rect area = rect.GetRect();
    const int axis = AxisOfDirection();
    if (area.Size()[axis] <= 0.0f) return;
    const glm::vec3 local = rect.GetTransform().InverseTransformPoint({event.position, 0.0f});
    // For an area from -100 to 100, a pointer at local -50 gives 50 / 200 = 0.25, or 0.75 when
    // reversed. Positions outside the area are clamped by SetNormalizedValue.
    const float along = (local[axis] - area.Min()[axis]) / area.Size()[axis];
    SetNormalizedValue(Reversed() ? 1.0f - along : along);
}

} // namespace engine
