#pragma once

#include "sdk/amplitude/AmplitudePlugin.h"
#include "sdk/analytics/AnalyticsSink.h"
#include "sdk/analytics/JsonLinesAnalyticsSink.h"
#include "sdk/appmetrica/AppMetrica.h"
#include "sdk/facebook/FacebookSdk.h"
#include "sdk/firebase/FirebaseSdk.h"

#include "engine/di/Installer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The outside SDKs of a play run: events go to "analytics.jsonl" in the data directory, and the
// transcript hears of each one too.
class SdkStandIns : public sdk::AnalyticsSink {
public:
    using EventListener = std::function<void(std::string_view service, std::string_view eventName)>;

    // nullptr (after logging) when the event log cannot be opened.
    static std::unique_ptr<SdkStandIns> Create(const std::filesystem::path& dataDirectory, sdk::FirebaseScenario firebase);
    ~SdkStandIns() override;

    void LogEvent(std::string_view service, std::string_view eventName, const nlohmann::ordered_json& parameters) override;
    void SetEventListener(EventListener listener) { m_listener = std::move(listener); }

    // Binds every stand-in into the application-wide container.
    std::shared_ptr<engine::Installer> Installer();

private:
    SdkStandIns(std::unique_ptr<sdk::JsonLinesAnalyticsSink> file, const std::filesystem::path& dataDirectory, sdk::FirebaseScenario firebase);

    std::unique_ptr<sdk::JsonLinesAnalyticsSink> m_file;
    sdk::AmplitudePlugin m_amplitude;
    sdk::AppMetrica m_appMetrica;
    sdk::FacebookSdk m_facebook;
    sdk::FirebaseSdk m_firebase;
    EventListener m_listener;
};

} // namespace app
