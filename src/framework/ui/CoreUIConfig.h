#pragma once

#include "engine/serialization/FieldTable.h"

namespace Orvex::Core::UI {

// The framework's UI settings, an authored asset bound by the UI installer.
class CoreUIConfig {
public:
    static constexpr float DefaultNotificationLifeTimeSeconds = 2.0f;

    static const engine::FieldTable<CoreUIConfig>& Fields();

    // Seconds of scaled time a notification popup stays.
    float NotificationLifeTimeSeconds() const { return m_notificationLifeTimeSeconds; }

private:
    float m_notificationLifeTimeSeconds = DefaultNotificationLifeTimeSeconds;
};

} // namespace Orvex::Core::UI
