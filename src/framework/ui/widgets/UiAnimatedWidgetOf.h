#pragma once

#include "framework/ui/PanelDataCast.h"
#include "framework/ui/widgets/UiAnimatedWidget.h"

#include "engine/core/SceneObject.h"

#include <memory>
#include <typeinfo>
#include <utility>

namespace Orvex::Core::UI {

// A widget that takes records of type T. Data keeps the last record after a hide; BaseData does not.
template <class T>
class UiAnimatedWidgetOf : public UiAnimatedWidget {
public:
    const std::shared_ptr<T>& Data() const { return m_data; }

    const std::type_info* RequiredPanelDataType() const override { return &typeid(T); }
    bool AcceptsData(const UIPanelData& data) const override { return dynamic_cast<const T*>(&data) != nullptr; }

    void ShowWidget(std::shared_ptr<UIPanelData> widgetData, bool immediate) override
    {
        UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
        m_data = CastPanelData<T>(BaseData(), GetSceneObject().Name());
    }

protected:
    UiAnimatedWidgetOf() = default;

private:
    std::shared_ptr<T> m_data;
};

} // namespace Orvex::Core::UI
