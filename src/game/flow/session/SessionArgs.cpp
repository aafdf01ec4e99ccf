/*
 * Resets the shared level record and finds widget data by type. The search climbs from the
 * requested type through its registered bases, so an entry of a base type can answer for a derived
 * one.
 */
#include "game/flow/session/SessionArgs.h"

#include "engine/serialization/TypeRegistry.h"

#include <typeindex>

namespace Orvex::GameCore {
namespace {

// The type itself, then each base the registry knows, nearest first.
bool IsSelfOrBase(std::type_index candidate, std::type_index type)
{
    const auto& registry = engine::TypeRegistry::Global();
    for (std::optional<std::type_index> current = type; current;) {
        if (*current == candidate) return true;
        const engine::TypeInfo* info = registry.Find(*current);
        // A type the registry does not know ends the climb.
        current = info ? info->base : std::nullopt;
    }
    return false;
}

} // namespace

void SessionArgs::Clear()
{
    RestartsCount = 0;
    IsWin = false;
    m_widgetArgs.clear();
}

SessionArgs::WidgetData SessionArgs::GetWidgetArgs(const std::type_info& targetType) const
{
    for (const WidgetData& entry : m_widgetArgs) {
        if (!entry) continue;
        // Through the reference, typeid gives the entry's dynamic type, not UIPanelData.
        const Orvex::Core::UI::UIPanelData& data = *entry;
        if (IsSelfOrBase(typeid(data), targetType)) return entry;
    }
    return nullptr;
}

} // namespace Orvex::GameCore
