#pragma once

#include "sdk/common/CallLog.h"
#include "sdk/common/JsonLinesFile.h"
#include "sdk/common/PendingCalls.h"
#include "sdk/firebase/FirebaseScenario.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

class AnalyticsSink;

// One typed parameter of a Firebase Analytics event.
struct FirebaseParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

// The Firebase SDKs the game uses (app, installations, remote config, analytics, messaging,
// crash reports), played from a scenario on the frame clock. Activated remote values are kept
// in the data directory for the next launch, as the SDK keeps them on a device; non-fatal
// reports are appended to "crashes.jsonl" there. Without a data directory both stay in memory.
class FirebaseSdk {
public:
    static constexpr std::string_view ServiceName = "firebase";
    static constexpr std::string_view ActivatedFileName = "remote_config.json";
    static constexpr std::string_view CrashesFileName = "crashes.jsonl";

    FirebaseSdk(FirebaseScenario scenario, AnalyticsSink* sink, std::filesystem::path dataDirectory = {});

    // App.
    void CheckAndFixDependenciesAsync(std::function<void(std::string_view status)> answer);
    // False when the default app cannot be made.
    bool GetDefaultApp();
    void SetLogLevel(std::string_view level);

    // Installations: the token comes on the next frame.
    void GetTokenAsync(bool forceRefresh, std::function<void(bool succeeded, const std::string& token)> answer);

    // Remote config.
    void FetchAsync(double cacheExpirationSeconds, std::function<void(FirebaseScenario::FetchOutcome)> answer);
    // Makes the last successful fetch the active values and keeps them for the next launch.
    void ActivateAsync(std::function<void(bool changed)> answer);
    // The active text of the key; empty when there is none.
    std::string GetValue(std::string_view key) const;

    // Analytics.
    void SetAnalyticsCollectionEnabled(bool enabled);
    void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters);

    // Messaging: the token is handed to every handler on the frame after the first one is added.
    using TokenHandler = std::function<void(const std::string& token)>;
    engine::Event<const std::string&>::Id AddTokenReceived(TokenHandler handler);
    void RemoveTokenReceived(engine::Event<const std::string&>::Id id);
    engine::Event<const std::string&>::Id AddMessageReceived(std::function<void(const std::string& message)> handler);
    void RemoveMessageReceived(engine::Event<const std::string&>::Id id);

    // Crash reports.
    void SetCrashlyticsCollectionEnabled(bool enabled);
    void LogNonFatal(std::string_view message);
    const std::vector<std::string>& NonFatals() const { return m_nonFatals; }

    const CallLog& Calls() const { return m_calls; }

private:
    void ReadActivated();
    void WriteActivated() const;

    FirebaseScenario m_scenario;
    AnalyticsSink* m_sink;
    std::filesystem::path m_dataDirectory;
    std::map<std::string, std::string, std::less<>> m_activated;
    bool m_fetched = false;
    bool m_analyticsEnabled = true;
    bool m_tokenSent = false;
    engine::Event<const std::string&> m_tokenReceived;
    engine::Event<const std::string&> m_messageReceived;
    std::unique_ptr<JsonLinesFile> m_crashes;
    std::vector<std::string> m_nonFatals;
    CallLog m_calls;
    PendingCalls m_pending;
};

} // namespace sdk
