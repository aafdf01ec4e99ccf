/*
 * Plays the Firebase services from a scenario, recording requests in a call log and queueing
 * callbacks on m_pending so they run on a later frame. Remote values move in steps: FetchAsync
 * marks them as fetched, ActivateAsync copies them from the scenario into m_activated and writes
 * them to disk, and GetValue reads m_activated. A fetch alone therefore changes nothing that
 * GetValue returns. The constructor reads the kept file, so values from an earlier run are there
 * before the first fetch.
 */
#include "sdk/firebase/FirebaseSdk.h"

#include "sdk/analytics/AnalyticsSink.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <utility>

namespace sdk {
namespace {

using Json = nlohmann::ordered_json;

std::string_view OutcomeName(FirebaseScenario::FetchOutcome outcome)
{
    switch (outcome) {
    case FirebaseScenario::FetchOutcome::Success: return "success";
    case FirebaseScenario::FetchOutcome::Failure: return "failure";
    case FirebaseScenario::FetchOutcome::Canceled: return "canceled";
    }
    return "unknown";
}

} // namespace

FirebaseSdk::FirebaseSdk(FirebaseScenario scenario, AnalyticsSink* sink, std::filesystem::path dataDirectory)
    : m_scenario(std::move(scenario))
    , m_sink(sink)
    , m_dataDirectory(std::move(dataDirectory))
{
    ReadActivated();
}

void FirebaseSdk::CheckAndFixDependenciesAsync(std::function<void(std::string_view status)> answer)
{
    m_calls.Record("CheckAndFixDependenciesAsync");
    // The callback may capture this because m_pending is a member whose destructor disposes of
    // answers still waiting.
    m_pending.After(0.0, [this, answer = std::move(answer)] { answer(m_scenario.dependencyStatus); });
}

bool FirebaseSdk::GetDefaultApp()
{
    m_calls.Record("GetDefaultApp");
    return m_scenario.appAvailable;
}

void FirebaseSdk::SetLogLevel(std::string_view level)
{
    m_calls.Record(fmt::format("SetLogLevel {}", level));
}

void FirebaseSdk::GetTokenAsync(bool forceRefresh, std::function<void(bool, const std::string&)> answer)
{
    m_calls.Record(fmt::format("GetTokenAsync {}", forceRefresh));
    // The token is the scenario's own whatever forceRefresh says, and the request always succeeds;
    // the flag shows up only in the call log.
    m_pending.After(0.0, [this, answer = std::move(answer)] { answer(true, m_scenario.installationToken); });
}

void FirebaseSdk::FetchAsync(double cacheExpirationSeconds, std::function<void(FirebaseScenario::FetchOutcome)> answer)
{
    m_calls.Record(fmt::format("FetchAsync {}", cacheExpirationSeconds));
    m_pending.After(m_scenario.fetchDelay, [this, answer = std::move(answer)] {
        const FirebaseScenario::FetchOutcome outcome = m_scenario.fetch;
        // Tells how the latest fetch ended, so a success followed by a failure before activation
        // leaves nothing to activate.
        m_fetched = outcome == FirebaseScenario::FetchOutcome::Success;
        m_calls.Record(fmt::format("fetch ended: {}", OutcomeName(outcome)));
        answer(outcome);
    });
}

void FirebaseSdk::ActivateAsync(std::function<void(bool)> answer)
{
    m_calls.Record("ActivateAsync");
    m_pending.After(0.0, [this, answer = std::move(answer)] {
        bool changed = false;
        // Read when the answer runs, not when ActivateAsync is called, so a fetch ending in
        // between still counts. Clearing the flag means a second activation without a new fetch
        // answers false.
        if (m_fetched) {
            m_fetched = false;
            // Must compare before the copy below. Fetching the same values again answers false,
            // though the file is still rewritten.
            changed = m_activated != m_scenario.values;
            m_activated = m_scenario.values;
            WriteActivated();
        }
        answer(changed);
    });
}

std::string FirebaseSdk::GetValue(std::string_view key) const
{
    // The map's transparent comparator lets a string_view be looked up without building a string.
    // A missing key and a key with empty text give the same result.
    const auto found = m_activated.find(key);
    return found == m_activated.end() ? std::string() : found->second;
}

void FirebaseSdk::SetAnalyticsCollectionEnabled(bool enabled)
{
    m_calls.Record(fmt::format("SetAnalyticsCollectionEnabled {}", enabled));
    m_analyticsEnabled = enabled;
}

void FirebaseSdk::LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters)
{
    m_calls.Record(fmt::format("LogEvent {}", name));
    // Switching collection off keeps events from the sink, but they still appear in the call log.
    if (!m_analyticsEnabled || !m_sink) return;
    Json json = Json::object();
    // Visiting the variant keeps each value's type, so an integer stays a JSON number and is not
    // turned into text. A repeated parameter name keeps the last value.
    for (const FirebaseParameter& parameter : parameters)
        std::visit([&](const auto& value) { json[parameter.name] = value; }, parameter.value);
    m_sink->LogEvent(ServiceName, name, json);
}

engine::Event<const std::string&>::Id FirebaseSdk::AddTokenReceived(TokenHandler handler)
{
    m_calls.Record("AddTokenReceived");
    // The token is raised once per instance. Handlers added before that frame all get it; one
    // added afterwards does not, as the flag is never reset.
    if (!m_tokenSent) {
        m_tokenSent = true;
        m_pending.After(0.0, [this] { m_tokenReceived.Raise(m_scenario.messagingToken); });
    }
    return m_tokenReceived.Add(std::move(handler));
}

void FirebaseSdk::RemoveTokenReceived(engine::Event<const std::string&>::Id id)
{
    m_calls.Record("RemoveTokenReceived");
    m_tokenReceived.Remove(id);
}

engine::Event<const std::string&>::Id FirebaseSdk::AddMessageReceived(std::function<void(const std::string&)> handler)
{
    m_calls.Record("AddMessageReceived");
    return m_messageReceived.Add(std::move(handler));
}

void FirebaseSdk::RemoveMessageReceived(engine::Event<const std::string&>::Id id)
{
    m_calls.Record("RemoveMessageReceived");
    m_messageReceived.Remove(id);
}

void FirebaseSdk::SetCrashlyticsCollectionEnabled(bool enabled)
{
    m_calls.Record(fmt::format("SetCrashlyticsCollectionEnabled {}", enabled));
}

void FirebaseSdk::LogNonFatal(std::string_view message)
{
    m_calls.Record("LogNonFatal");
    m_nonFatals.emplace_back(message);
    if (m_dataDirectory.empty()) return;
    // Opened on the first report, so a run without any creates no file. If opening fails the
    // pointer stays null, and the next report tries again.
    if (!m_crashes) m_crashes = JsonLinesFile::Open(m_dataDirectory / CrashesFileName, "Crash reports", "the report log");
    if (m_crashes) m_crashes->Append(Json{{"kind", "non_fatal"}, {"message", message}});
}

void FirebaseSdk::ReadActivated()
{
    if (m_dataDirectory.empty()) return;
    const std::filesystem::path path = m_dataDirectory / ActivatedFileName;
    std::ifstream stream(path, std::ios::binary);
    // A missing file is the normal state before the first activation, so it is not logged.
    if (!stream) return;
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("Firebase: the kept remote values in '{}' are unreadable; starting without them", path.string());
        return;
    }
    // Members that are not texts are skipped one by one, and the rest are still taken.
    for (const auto& [key, value] : json.items())
        if (value.is_string()) m_activated[key] = value.get<std::string>();
}

void FirebaseSdk::WriteActivated() const
{
    if (m_dataDirectory.empty()) return;
    const std::filesystem::path path = m_dataDirectory / ActivatedFileName;
    // Placed beside the real file, so the rename stays within one directory and never has to move
    // data between file systems.
    const std::filesystem::path next = path.string() + ".new";
    Json json = Json::object();
    for (const auto& [key, value] : m_activated) json[key] = value;
    {
        // The inner block closes the stream before the rename below.
        std::ofstream stream(next, std::ios::binary | std::ios::trunc);
        // Broken UTF-8 is replaced because dump would otherwise throw; the kept text can then
        // differ from the one in memory.
        stream << json.dump(-1, ' ', false, Json::error_handler_t::replace);
        // Returning here skips the rename, so the previous file stays in place.
        if (!stream) {
            engine::Log::Error("Firebase: cannot keep the remote values in '{}'", path.string());
            return;
        }
    }
    // Renamed into place, so a crash mid-write leaves the previous values whole.
    std::error_code error;
    // The error_code overload reports failure without throwing; the new values remain active in
    // memory for this run.
    std::filesystem::rename(next, path, error);
    if (error) engine::Log::Error("Firebase: cannot keep the remote values in '{}': {}", path.string(), error.message());
}

} // namespace sdk
