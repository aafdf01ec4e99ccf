/*
 * Shows a message over two buttons and routes both clicks through one shared Click. Awake saves
 * the authored labels and attaches the listeners; Initialize then writes message and labels, while
 * UpdatePanel writes the message alone. The clicks read the current record, so nothing has to be
 * attached again after an update.
 */
#include "framework/ui/popups/DialoguePopupPanel.h"

#include "engine/assets/RefCodec.h"

namespace Orvex::Core::UI {

const engine::FieldTable<DialoguePopupPanel>& DialoguePopupPanel::Fields()
{
    static const auto table = engine::FieldTable<DialoguePopupPanel>{UIPanel::Fields()}
                                  .Add("m_message", &DialoguePopupPanel::m_message)
                                  .Add("m_confirmButtonName", &DialoguePopupPanel::m_confirmButtonName)
                                  .Add("m_declineButtonName", &DialoguePopupPanel::m_declineButtonName)
                                  .Add("m_confirmButton", &DialoguePopupPanel::m_confirmButton)
                                  .Add("m_declineButton", &DialoguePopupPanel::m_declineButton);
    return table;
}

void DialoguePopupPanel::Awake()
{
    UIMessageBoard::Awake();
    // Read before Initialize overwrites the texts. A decline button of kind None later gets this
    // saved label back, while one of kind Exit shows "Exit".
    if (const engine::Text* label = m_confirmButtonName.Get()) m_confirmButtonDefaultName = label->GetText();
    if (const engine::Text* label = m_declineButtonName.Get()) m_declineButtonDefaultName = label->GetText();
    if (engine::Button* button = m_confirmButton.Get()) button->OnClick().AddListener([this] { OnConfirmButtonClick(); });
    if (engine::Button* button = m_declineButton.Get()) button->OnClick().AddListener([this] { OnDeclineButtonClick(); });
}

void DialoguePopupPanel::Initialize(std::shared_ptr<UIPanelData> data)
{
    UIMessageBoard::Initialize(std::move(data));
    ShowMessage();
    // Without a record the labels keep the text they have; ShowMessage makes the same check for
    // itself.
    if (!Data()) return;
    if (engine::Text* label = m_confirmButtonName.Get()) label->SetText(Data()->ConfirmButton.Label(m_confirmButtonDefaultName));
    if (engine::Text* label = m_declineButtonName.Get()) label->SetText(Data()->DeclineButton.Label(m_declineButtonDefaultName));
}

void DialoguePopupPanel::UpdatePanel(std::shared_ptr<UIPanelData> data)
{
    UIMessageBoard::UpdatePanel(std::move(data));
    ShowMessage();
}

void DialoguePopupPanel::ShowMessage()
{
    if (!Data()) return;
    if (engine::Text* message = m_message.Get()) message->SetText(Data()->Message);
}

void DialoguePopupPanel::OnConfirmButtonClick()
{
    Click(&DialoguePopupPanelData::ConfirmButton);
}

void DialoguePopupPanel::OnDeclineButtonClick()
{
    Click(&DialoguePopupPanelData::DeclineButton);
}

// The member pointer names which button of the record to use and is applied only at the click. A
// record that arrived by update therefore supplies the action even though the label still comes
// from the first one.
void DialoguePopupPanel::Click(const UiMessageBoardButton DialoguePopupPanelData::*button)
{
    // Calling an empty std::function throws, hence the test; a button without an action just hides
    // the popup.
    if (Data() && (*Data().*button).Action) (*Data().*button).Action();
    InvokeHidePanel();
}

} // namespace Orvex::Core::UI
