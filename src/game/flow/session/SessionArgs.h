#pragma once

#include "modules/core/BaseModule.h"

#include "framework/ui/UIPanelData.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Orvex::GameCore {

// The record of one played level: widget data added while it runs and ends, the win flag and
// the restarts left. One instance serves every level; the level start clears it.
class SessionArgs final : public Orvex::Modules::Core::BaseModule::AbstractArgs {
public:
    using WidgetData = std::shared_ptr<Orvex::Core::UI::UIPanelData>;

    const std::vector<WidgetData>& WidgetArgs() const { return m_widgetArgs; }

    bool IsWin = false;
    int RestartsCount = 0;

    void Clear();

    // The first entry, in insertion order, whose own type is targetType or one of its bases (as
    // the type registry knows them); none when there is none.
    WidgetData GetWidgetArgs(const std::type_info& targetType) const;
    // That entry when it is a T; none also when the first match is of a base of T.
    template <class T>
    std::shared_ptr<T> GetWidgetArgs() const
    {
        return std::dynamic_pointer_cast<T>(GetWidgetArgs(typeid(T)));
    }
    // Appends a new T when GetWidgetArgs<T> has none.
    template <class T>
    std::shared_ptr<T> GetOrCreateWidgetArgs()
    {
        if (auto found = GetWidgetArgs<T>()) return found;
        auto created = std::make_shared<T>();
        m_widgetArgs.push_back(created);
        return created;
    }

private:
    std::vector<WidgetData> m_widgetArgs;
};

} // namespace Orvex::GameCore
