#pragma once

#include "engine/core/Object.h"
#include "engine/reactive/Disposable.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <string>
#include <type_traits>

namespace Orvex::Core::Utils::UiComponentExtensions {

// Every value of the source (an observable or a reactive value) becomes the label's text; values
// that are not strings show in their standard text form. The label may go first: the
// subscription then writes nothing.
template <class Source>
engine::Subscription SubscribeToText(const Source& source, engine::Text& text)
{
    const engine::Ref<engine::Text> label(&text);
    return source.Subscribe([label](const auto& value) {
        engine::Text* live = label.Get();
        if (!live) return;
        if constexpr (std::is_convertible_v<decltype(value), std::string>) live->SetText(std::string(value));
        else live->SetText(fmt::format("{}", value));
    });
}

} // namespace Orvex::Core::Utils::UiComponentExtensions
