/*
 * Turns analytics events, the session count and remote-config results into transcript lines. The
 * event listener merely collects into m_events, which Look writes out and clears, while a config
 * result is written the moment it arrives and so can come before events sent earlier in the frame.
 * Either service may be absent, and its lines are then left out.
 */
#include "ServicesWatcher.h"

#include "services/analytics/UAEventsController.h"
#include "services/firebase/FirebaseEventsHandler.h"
#include "services/firebase/FirebaseManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace app {
namespace {

// Each key once: configs that share a base class share its keys.
std::string KeysText(const std::vector<std::string>& applied)
{
    // Order of first appearance is kept: a, b, a gives "a, b".
    std::vector<std::string> keys;
    for (const std::string& key : applied)
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    return keys.empty() ? std::string("no keys") : fmt::format("{}", fmt::join(keys, ", "));
}

} // namespace

ServicesWatcher::ServicesWatcher(engine::DiContainer& container, EventLog& events, Transcript& transcript)
    : m_eventLog(events)
    , m_transcript(transcript)
    , m_uaEvents(container.TryResolve<Orvex::Core::Analytics::UAEventsController>())
    , m_firebase(container.TryResolve<Orvex::Core::Firebase::FirebaseManager>())
{
    m_eventLog.SetEventListener([this](std::string_view service, std::string_view eventName) {
        // A run of the same name becomes one entry: "win" sent to two services in a row gives one
        // line naming both. Another event in between starts a new entry, so the order of sending
        // survives.
        if (m_events.empty() || m_events.back().first != eventName) m_events.emplace_back(std::string(eventName), std::vector<std::string>{});
        m_events.back().second.emplace_back(service);
    });
    if (m_firebase) m_configUpdated = m_firebase->EventOnConfigUpdated().Add([this](bool isTimeOut) { OnConfigUpdated(isTimeOut); });
}

ServicesWatcher::~ServicesWatcher()
{
    // Both callbacks capture this, so they must be gone before the object is. The event log and
    // the Firebase manager therefore have to outlive the watcher.
    m_eventLog.SetEventListener(nullptr);
    if (m_firebase) m_firebase->EventOnConfigUpdated().Remove(m_configUpdated);
}

void ServicesWatcher::Look()
{
    // A count of zero means there is nothing to tell yet, so the check repeats on later frames
    // until the line has been written once.
    if (!m_launchTold && m_uaEvents && m_uaEvents->Data().m_sessionsCount > 0) {
        m_launchTold = true;
        m_transcript.Line(fmt::format("launch number {} on this device", m_uaEvents->Data().m_sessionsCount));
    }
    WriteEvents();
}

void ServicesWatcher::OnConfigUpdated(bool isTimeOut)
{
    // m_firebase needs no check here, since the subscription is made only when it was resolved.
    const std::string keys = KeysText(m_firebase->AppliedKeys());
    if (isTimeOut) m_transcript.Line(fmt::format("remote config timed out; kept values applied: {}", keys));
    else if (!Orvex::Core::Firebase::FirebaseEventsHandler::AffectedParameters().empty())
        m_transcript.Line(fmt::format("remote config applied with issues: {}", keys));
    else m_transcript.Line(fmt::format("remote config applied: {}", keys));
}

void ServicesWatcher::WriteEvents()
{
    for (const auto& [eventName, services] : m_events)
        m_transcript.Line(fmt::format("analytics event '{}' written for {}", eventName, fmt::join(services, ", ")));
    m_events.clear();
}

} // namespace app
