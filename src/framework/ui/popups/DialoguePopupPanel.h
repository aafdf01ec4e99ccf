#pragma once

#include "framework/ui/UIMessageBoard.h"
#include "framework/ui/popups/DialoguePopupPanelData.h"

#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace Orvex::Core::UI {

// A message with a confirm and a decline button; a click runs that button's action, then hides
// the popup. An update changes the message and the actions; the labels stay as first shown.
class DialoguePopupPanel : public UIMessageBoard<DialoguePopupPanelData> {
public:
    static const engine::FieldTable<DialoguePopupPanel>& Fields();

    void Initialize(std::shared_ptr<UIPanelData> data) override;
    void UpdatePanel(std::shared_ptr<UIPanelData> data) override;

    void OnConfirmButtonClick();
    void OnDeclineButtonClick();

protected:
    void Awake() override;

private:
    void ShowMessage();
    void Click(const UiMessageBoardButton DialoguePopupPanelData::*button);

    engine::Ref<engine::Text> m_message;
    engine::Ref<engine::Text> m_confirmButtonName;
    engine::Ref<engine::Text> m_declineButtonName;
    engine::Ref<engine::Button> m_confirmButton;
    engine::Ref<engine::Button> m_declineButton;
    std::string m_confirmButtonDefaultName;
    std::string m_declineButtonDefaultName;
};

} // namespace Orvex::Core::UI
