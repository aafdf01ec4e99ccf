#pragma once

#include "framework/ui/UIPanelData.h"

#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

#include <memory>
#include <string_view>
#include <type_traits>

namespace Orvex::Core::UI {

// A record as the type a panel or widget accepts. Empty stays empty; a record of another type is
// a caller's mistake, logged, and read as empty.
template <class T>
std::shared_ptr<T> CastPanelData(const std::shared_ptr<UIPanelData>& data, std::string_view receiver)
{
    static_assert(std::is_base_of_v<UIPanelData, T>, "panel data derives from UIPanelData");
    if (!data) return nullptr;
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(data);
    if (!typed)
        engine::Log::Error("{} takes {}, not {}", receiver, engine::FullTypeName(typeid(T)), engine::FullTypeName(typeid(*data)));
    return typed;
}

} // namespace Orvex::Core::UI
