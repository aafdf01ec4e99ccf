#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines the children up in a row or a column, `spacing` apart. Along the other axis each child
// fills the inner height (or width) as far as its sizes allow.
//
// With "control child size" on an axis the group sets the children's sizes there: between their
// minimum and preferred sizes as the room allows, and free room beyond the preferred sizes shared
// by flexible size. "Force expand" counts every child as at least 1 flexible. Without control the
// children keep their own sizes and, when room is left, "force expand" only spreads them out.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { SetProperty(m_spacing, spacing); }
    bool ControlChildSize(Axis axis) const { return m_controlChildSize[AxisIndex(axis)]; }
    void SetControlChildSize(Axis axis, bool control) { SetProperty(m_controlChildSize[AxisIndex(axis)], control); }
    bool ChildForceExpand(Axis axis) const { return m_childForceExpand[AxisIndex(axis)]; }
    void SetChildForceExpand(Axis axis, bool expand) { SetProperty(m_childForceExpand[AxisIndex(axis)], expand); }

    void SetLayout(Axis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(Axis mainAxis)
        : m_mainAxis(mainAxis)
    {
    }

    void CalculateAxis(Axis axis) override;

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };

    ChildSizes SizesOf(const RectTransform& child, Axis axis) const;

    Axis m_mainAxis;
    float m_spacing = 0.0f;
    bool m_controlChildSize[2] = {true, true};
    bool m_childForceExpand[2] = {true, true};
};

} // namespace engine
