#pragma once

#include "engine/core/Behaviour.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

// Sizes its own rectangle, on each axis it fits, to the minimum or preferred size of what the
// object holds (its layout group, text or image), keeping the anchors.
class ContentSizeFitter final : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    static const FieldTable<ContentSizeFitter>& Fields();

    FitMode Fit(Axis axis) const { return axis == Axis::Horizontal ? m_horizontalFit : m_verticalFit; }
    void SetFit(Axis axis, FitMode mode);

    void SetLayout(Axis axis) override;
    bool ControlsOwnSize() const override { return true; }

protected:
    void Awake() override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty();

    FitMode& FitOf(Axis axis) { return axis == Axis::Horizontal ? m_horizontalFit : m_verticalFit; }

    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
};

} // namespace engine
