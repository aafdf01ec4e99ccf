#pragma once

#include <string_view>

namespace Orvex::Core::UI {

// The standard kinds of popup button; every kind but None labels its button with its own name.
enum class UiMessageBoardButtonType { None = 0, Ok = 1, No = 2, Confirm = 3, Exit = 4 };

// "Ok", "No", "Confirm" or "Exit"; empty for None.
std::string_view UiMessageBoardButtonTypeName(UiMessageBoardButtonType type);

} // namespace Orvex::Core::UI
