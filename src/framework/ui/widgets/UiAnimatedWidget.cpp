/*
 * Drives a widget's show and hide animation and keeps its record and shown flag alongside. A hide
 * drops the record before the flag goes false, so observers of that change already find BaseData
 * null.
 */
#include "framework/ui/widgets/UiAnimatedWidget.h"

#include <utility>

namespace Orvex::Core::UI {

const engine::FieldTable<UiAnimatedWidget>& UiAnimatedWidget::Fields()
{
    static const auto table = engine::FieldTable<UiAnimatedWidget>{}.Add("m_uiPanelAnimator", &UiAnimatedWidget::m_uiPanelAnimator);
    return table;
}

void UiAnimatedWidget::ShowWidget(std::shared_ptr<UIPanelData> widgetData, bool immediate)
{
    // Observers hear of the show before the record is in place.
    m_isShowed.SetValue(true);
    m_baseData = std::move(widgetData);
    m_uiPanelAnimator.PlayShow(immediate);
}

void UiAnimatedWidget::HideWidget(bool immediate)
{
    m_uiPanelAnimator.PlayHide(immediate);
    m_baseData.reset();
    m_isShowed.SetValue(false);
}

} // namespace Orvex::Core::UI
