#pragma once

#include "framework/ui/UIPanelData.h"
#include "framework/ui/popups/UiMessageBoardButton.h"

#include <string>

namespace Orvex::Core::UI {

// A message with one button.
class ConfirmPopupPanelData : public UIPanelData {
public:
    std::string Message;
    UiMessageBoardButton Button;
};

} // namespace Orvex::Core::UI
