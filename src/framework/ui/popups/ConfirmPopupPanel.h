#pragma once

#include "framework/ui/UIMessageBoard.h"
#include "framework/ui/popups/ConfirmPopupPanelData.h"

#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace Orvex::Core::UI {

// A message with one button; the click runs the button's action, then hides the popup.
class ConfirmPopupPanel : public UIMessageBoard<ConfirmPopupPanelData> {
public:
    static const engine::FieldTable<ConfirmPopupPanel>& Fields();

    void Initialize(std::shared_ptr<UIPanelData> data) override;
    void UpdatePanel(std::shared_ptr<UIPanelData> data) override;

    void OnClick();

protected:
    void Awake() override;

private:
    void ShowData();

    engine::Ref<engine::Text> m_message;
    engine::Ref<engine::Text> m_buttonName;
    engine::Ref<engine::Button> m_button;
    std::string m_buttonDefaultName;
};

} // namespace Orvex::Core::UI
