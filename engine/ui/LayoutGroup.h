#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Padding.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class RectTransform;

// Places the active children of its object (those with a RectTransform that do not ignore layout)
// and reports the size they need. Children are anchored to the group's top-left corner.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    const Padding& GetPadding() const { return m_padding; }
    void SetPadding(const Padding& padding) { SetProperty(m_padding, padding); }
    Alignment ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(Alignment alignment) { SetProperty(m_childAlignment, alignment); }

    void CalculateLayoutInput(Axis axis) final;
    float MinSize(Axis axis) const override { return m_min[AxisIndex(axis)]; }
    float PreferredSize(Axis axis) const override { return m_preferred[AxisIndex(axis)]; }
    float FlexibleSize(Axis axis) const override { return m_flexible[AxisIndex(axis)]; }

protected:
    // Works out the sizes of this axis from the children, through SetLayoutInput.
    virtual void CalculateAxis(Axis axis) = 0;

    void Awake() override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    // Children added, removed, switched on or off or reordered change the layout.
    void LateUpdate() override;

    template <class T>
    void SetProperty(T& field, const T& value)
    {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    RectTransform& OwnRect() const;
    const std::vector<RectTransform*>& Children() const { return m_children; }
    void SetLayoutInput(Axis axis, float min, float preferred, float flexible);
    // Where content of this size (padding not included) starts along the axis, by the alignment.
    float StartOffset(Axis axis, float requiredSpace) const;
    // Anchors the child to the top-left corner and puts its leading edge `position` from it;
    // with a size, also sets the child's size along the axis.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float position, std::optional<float> size = {});

private:
    void CollectChildren();
    std::uint64_t ChildrenSignature() const;

    Padding m_padding;
    Alignment m_childAlignment = Alignment::UpperLeft;
    std::vector<RectTransform*> m_children; // valid during a rebuild only
    std::uint64_t m_childrenSignature = 0;
    float m_min[2] = {0.0f, 0.0f};
    float m_preferred[2] = {0.0f, 0.0f};
    float m_flexible[2] = {0.0f, 0.0f};
};

} // namespace engine
