#pragma once

#include "sdk/core/ScheduledCalls.h"

#include <string>
#include <vector>

namespace sdk {

// The native Android bridge class "com.tallund.installrefferer.Bridge": after SetContext and
// GetAttributionDetails it queries the store and sends one string to the scene object
// "InstallReffererBridge", method AndroidCallback, a few frames later. Tests can hold it silent.
class InstallReferrerNative {
public:
    static constexpr const char* ClassName = "com.tallund.installrefferer.Bridge";
    static constexpr const char* ReceiverObject = "InstallReffererBridge";
    static constexpr const char* ReceiverMethod = "AndroidCallback";

    // Calls a static method of the class by name; false for a method it does not have.
    bool CallStatic(const std::string& method, const std::string& argument = {});

    void SetAnswer(std::string details) { m_answer = std::move(details); }
    void SetAnswerDelay(float seconds) { m_delay = seconds; }
    // A silent bridge never answers.
    void SetSilent(bool silent) { m_silent = silent; }

    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    void SendAnswer();

    std::string m_context;
    std::string m_answer = R"({"install_referrer":"utm_source=google-play&utm_medium=organic","referrer_click_timestamp_seconds":0,"install_begin_timestamp_seconds":0})";
    float m_delay = 0.1f;
    bool m_silent = false;
    std::vector<std::string> m_calls;
    ScheduledCalls m_later;
};

} // namespace sdk
