#pragma once

#include "framework/ui/UIPanelAnimator.h"
#include "framework/ui/UIPanelData.h"

#include "engine/core/Behaviour.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/serialization/FieldTable.h"

#include <memory>
#include <typeinfo>

namespace Orvex::Core::UI {

// A part of a panel shown and hidden on its own, with its own record and its own show and hide
// animation, while the panel stays open. Nothing waits for its animations to end.
class UiAnimatedWidget : public engine::Behaviour {
public:
    static const engine::FieldTable<UiAnimatedWidget>& Fields();

    // The record type the widget takes; none for a widget its host shows directly.
    virtual const std::type_info* RequiredPanelDataType() const { return nullptr; }
    // Whether the record is of the required type or derives from it; false when none is required.
    virtual bool AcceptsData(const UIPanelData&) const { return false; }
    virtual void ShowWidget(std::shared_ptr<UIPanelData> widgetData, bool immediate);
    virtual void HideWidget(bool immediate);

    // The record of the last show; cleared by a hide.
    const std::shared_ptr<UIPanelData>& BaseData() const { return m_baseData; }
    // True from ShowWidget to HideWidget.
    const engine::ReadOnlyReactiveProperty<bool>& IsShowed() const { return m_isShowed; }

private:
    UIPanelAnimator m_uiPanelAnimator;
    std::shared_ptr<UIPanelData> m_baseData;
    engine::ReactiveProperty<bool> m_isShowed{false};
};

} // namespace Orvex::Core::UI
