#pragma once

#include "framework/ui/PanelDataCast.h"
#include "framework/ui/UIPanel.h"

#include <memory>
#include <utility>

namespace Orvex::Core::UI {

// The base of the popups: a typed Data that is already set when the base's Initialize and
// UpdatePanel run, and still set while the base deinitialises.
template <class T>
class UIMessageBoard : public UIPanel {
public:
    const std::shared_ptr<T>& Data() const { return m_data; }

    void Initialize(std::shared_ptr<UIPanelData> data) override
    {
        m_data = CastPanelData<T>(data, GetSceneObject().Name());
        UIPanel::Initialize(std::move(data));
    }
    void UpdatePanel(std::shared_ptr<UIPanelData> data) override
    {
        m_data = CastPanelData<T>(data, GetSceneObject().Name());
        UIPanel::UpdatePanel(std::move(data));
    }
    void DeInitialize() override
    {
        UIPanel::DeInitialize();
        m_data.reset();
    }

protected:
    UIMessageBoard() = default;

private:
    std::shared_ptr<T> m_data;
};

} // namespace Orvex::Core::UI
