/*
 * Logs each status change as one info line with the object's full type name, the status name and
 * whether that status counts as enabled; nothing is stored or passed on.
 */
#include "services/analytics/OrvexAnalitycsDummy.h"

#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

namespace Modules::Core::Scripts {

void OrvexAnalitycsDummy::OnShareAnalyticsDataValueSet(Orvex::Core::Analytics::AnalyticsStatus status)
{
    namespace StatusExtension = Orvex::Core::Analytics::AnalyticsStatusExtension;
    engine::Log::Info("{}. OnShareAnalyticsDataValueSet: {} (IsEnabled={})", engine::FullTypeNameOf(*this),
        StatusExtension::Name(status), StatusExtension::IsEnabled(status) ? "True" : "False");
}

} // namespace Modules::Core::Scripts
