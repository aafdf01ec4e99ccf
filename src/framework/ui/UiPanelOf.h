#pragma once

#include "framework/ui/PanelDataCast.h"
#include "framework/ui/UIPanel.h"

#include <memory>
#include <utility>

namespace Orvex::Core::UI {

// A panel with a typed view of its record: Data is set after the base has kept the record and
// cleared before the base lets it go.
template <class T>
class UiPanelOf : public UIPanel {
public:
    const std::shared_ptr<T>& Data() const { return m_data; }

    void Initialize(std::shared_ptr<UIPanelData> data) override
    {
        UIPanel::Initialize(std::move(data));
        m_data = CastPanelData<T>(BaseData(), GetSceneObject().Name());
    }
    void UpdatePanel(std::shared_ptr<UIPanelData> data) override
    {
        UIPanel::UpdatePanel(std::move(data));
        m_data = CastPanelData<T>(BaseData(), GetSceneObject().Name());
    }
    void DeInitialize() override
    {
        m_data.reset();
        UIPanel::DeInitialize();
    }

protected:
    UiPanelOf() = default;

private:
    std::shared_ptr<T> m_data;
};

} // namespace Orvex::Core::UI
