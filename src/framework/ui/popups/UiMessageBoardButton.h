#pragma once

#include "framework/ui/popups/UiMessageBoardButtonType.h"

#include <functional>
#include <string>
#include <utility>

namespace Orvex::Core::UI {

// A popup button: its kind and what it does before the popup hides (may be empty).
struct UiMessageBoardButton {
    UiMessageBoardButtonType Type = UiMessageBoardButtonType::None;
    std::function<void()> Action;

    UiMessageBoardButton() = default;
    UiMessageBoardButton(UiMessageBoardButtonType type, std::function<void()> action)
        : Type(type)
        , Action(std::move(action))
    {
    }

    // The kind's name, or the label the template authored for a button of kind None.
    std::string Label(const std::string& authoredLabel) const;
};

} // namespace Orvex::Core::UI
