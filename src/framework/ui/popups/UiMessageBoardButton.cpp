/*
 * Turns a button's kind into its label text. The name lookup gives an empty string for None, so
 * Label checks for that kind first and returns the authored label instead.
 */
#include "framework/ui/popups/UiMessageBoardButton.h"

namespace Orvex::Core::UI {

std::string_view UiMessageBoardButtonTypeName(UiMessageBoardButtonType type)
{
    switch (type) {
    case UiMessageBoardButtonType::Ok: return "Ok";
    case UiMessageBoardButtonType::No: return "No";
    case UiMessageBoardButtonType::Confirm: return "Confirm";
    case UiMessageBoardButtonType::Exit: return "Exit";
    case UiMessageBoardButtonType::None: break;
    }
    return {};
}

std::string UiMessageBoardButton::Label(const std::string& authoredLabel) const
{
    return Type == UiMessageBoardButtonType::None ? authoredLabel : std::string(UiMessageBoardButtonTypeName(Type));
}

} // namespace Orvex::Core::UI
