/*
 * Writes the record's message and button label into the popup on both Initialize and UpdatePanel,
 * so the label follows each new record. Awake has to run before either, because it saves the
 * authored label that ShowData falls back on when the button's kind is None.
 */
#include "framework/ui/popups/ConfirmPopupPanel.h"

#include "engine/assets/RefCodec.h"

namespace Orvex::Core::UI {

const engine::FieldTable<ConfirmPopupPanel>& ConfirmPopupPanel::Fields()
{
    // Starts from the table of UIPanel, so the base panel's fields stay in it.
    static const auto table = engine::FieldTable<ConfirmPopupPanel>{UIPanel::Fields()}
                                  .Add("m_message", &ConfirmPopupPanel::m_message)
                                  .Add("m_buttonName", &ConfirmPopupPanel::m_buttonName)
                                  .Add("m_button", &ConfirmPopupPanel::m_button);
    return table;
}

void ConfirmPopupPanel::Awake()
{
    UIMessageBoard::Awake();
    if (const engine::Text* label = m_buttonName.Get()) m_buttonDefaultName = label->GetText();
    if (engine::Button* button = m_button.Get()) button->OnClick().AddListener([this] { OnClick(); });
}

void ConfirmPopupPanel::Initialize(std::shared_ptr<UIPanelData> data)
{
    UIMessageBoard::Initialize(std::move(data));
    ShowData();
}

void ConfirmPopupPanel::UpdatePanel(std::shared_ptr<UIPanelData> data)
{
    UIMessageBoard::UpdatePanel(std::move(data));
    ShowData();
}

void ConfirmPopupPanel::ShowData()
{
    if (!Data()) return;
    if (engine::Text* message = m_message.Get()) message->SetText(Data()->Message);
    if (engine::Text* label = m_buttonName.Get()) label->SetText(Data()->Button.Label(m_buttonDefaultName));
}

void ConfirmPopupPanel::OnClick()
{
    // The action is looked up at the click, so an update replaces it. Without a record or an
    // action the popup still hides.
    if (Data() && Data()->Button.Action) Data()->Button.Action();
    InvokeHidePanel();
}

} // namespace Orvex::Core::UI
