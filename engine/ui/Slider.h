#pragma once

#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill rectangle that spans that share of
// the slider; dragging across the slider's rectangle sets it. Values are clamped to the range
// (and rounded with whole numbers); listeners hear every change, with the rules of UiEvent.
class Slider final : public Selectable, public IDragHandler {
public:
    static const FieldTable<Slider>& Fields();
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return m_min; }
    void SetMinValue(float min);
    float MaxValue() const { return m_max; }
    void SetMaxValue(float max);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return m_direction; }
    void SetDirection(Direction direction);

    float Value() const { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum; 0 when they are equal.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    UiEvent<float>& OnValueChanged() { return m_onValueChanged; }

    // Its anchors are set to cover the share of the range up to the value.
    RectTransform* FillRect() const;
    void SetFillRect(RectTransform* fill);

    void OnBeginDrag(const PointerEvent& event) override { SetFromPointer(event); }
    void OnDrag(const PointerEvent& event) override { SetFromPointer(event); }
    void OnEndDrag(const PointerEvent&) override {}

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateFill();
    void SetFromPointer(const PointerEvent& event);
    bool Reversed() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }
    int AxisOfDirection() const;

    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
    Direction m_direction = Direction::LeftToRight;
    Ref<RectTransform> m_fillRect;
    UiEvent<float> m_onValueChanged;
};

} // namespace engine
