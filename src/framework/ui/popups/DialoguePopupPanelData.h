#pragma once

#include "framework/ui/UIPanelData.h"
#include "framework/ui/popups/UiMessageBoardButton.h"

#include <string>

namespace Orvex::Core::UI {

// A message with a confirm and a decline button.
class DialoguePopupPanelData : public UIPanelData {
public:
    std::string Message;
    UiMessageBoardButton ConfirmButton;
    UiMessageBoardButton DeclineButton;
};

} // namespace Orvex::Core::UI
