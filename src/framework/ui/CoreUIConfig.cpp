/*
 * Maps the notification lifetime's serialized name to its private field, in a table built once.
 */
#include "framework/ui/CoreUIConfig.h"

namespace Orvex::Core::UI {

const engine::FieldTable<CoreUIConfig>& CoreUIConfig::Fields()
{
    static const auto table =
        engine::FieldTable<CoreUIConfig>{}.Add("NotificationLifeTimeSeconds", &CoreUIConfig::m_notificationLifeTimeSeconds);
    return table;
}

} // namespace Orvex::Core::UI
