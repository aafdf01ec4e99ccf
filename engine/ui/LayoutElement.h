#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Sizes set by hand for layouts to read, over what the object's text, image or group would say
// (it has priority 1). A negative size, the default, leaves that size to the others. With "ignore
// layout" the parent's layout group leaves the object where it is.
class LayoutElement final : public Behaviour, public ILayoutElement {
public:
    bool IgnoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    float MinSize(Axis axis) const override { return m_min[AxisIndex(axis)]; }
    void SetMinSize(Axis axis, float size) { Set(m_min[AxisIndex(axis)], size); }
    float PreferredSize(Axis axis) const override { return m_preferred[AxisIndex(axis)]; }
    void SetPreferredSize(Axis axis, float size) { Set(m_preferred[AxisIndex(axis)], size); }
    float FlexibleSize(Axis axis) const override { return m_flexible[AxisIndex(axis)]; }
    void SetFlexibleSize(Axis axis, float size) { Set(m_flexible[AxisIndex(axis)], size); }
    int LayoutPriority() const override { return m_priority; }
    void SetLayoutPriority(int priority);

protected:
    void Awake() override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Set(float& field, float value);
    void SetDirty();

    bool m_ignoreLayout = false;
    float m_min[2] = {-1.0f, -1.0f};
    float m_preferred[2] = {-1.0f, -1.0f};
    float m_flexible[2] = {-1.0f, -1.0f};
    int m_priority = 1;
};

} // namespace engine
