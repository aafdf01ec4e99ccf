#pragma once

#include "framework/ui/CoreUIConfig.h"
#include "framework/ui/UIPanelData.h"

#include <string>

namespace Orvex::Core::UI {

// A message that hides itself after LifeTime seconds of scaled time.
class NotificationPopupPanelData : public UIPanelData {
public:
    // With the default lifetime.
    NotificationPopupPanelData() = default;
    // With the lifetime the UI settings give.
    explicit NotificationPopupPanelData(const CoreUIConfig& config)
        : LifeTime(config.NotificationLifeTimeSeconds())
    {
    }

    std::string Message;
    float LifeTime = CoreUIConfig::DefaultNotificationLifeTimeSeconds;
};

} // namespace Orvex::Core::UI
