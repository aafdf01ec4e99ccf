/*
 * Answers the bridge's static calls by method name and sends the referrer text back later as a
 * native message.
 */
#include "sdk/referrer/InstallReferrerNative.h"

#include "sdk/core/NativeMessageReceiver.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

namespace sdk {

bool InstallReferrerNative::CallStatic(const std::string& method, const std::string& argument)
{
    m_calls.push_back(fmt::format("{}({})", method, argument));
    if (method == "SetContext") {
        m_context = argument;
        return true;
    }
    if (method == "GetAttributionDetails") {
        // The delay is fixed at this call, but m_answer is read when the timer fires, so a
        // SetAnswer made in between takes effect. A silent bridge still returns true.
        if (!m_silent) m_later.After(m_delay, [this] { SendAnswer(); });
        return true;
    }
    engine::Log::Error("{} has no static method '{}'", ClassName, method);
    return false;
}

void InstallReferrerNative::SendAnswer()
{
    if (!SendNativeMessage(ReceiverObject, ReceiverMethod, m_answer))
        engine::Log::Warning("{}: no scene object '{}' to answer", ClassName, ReceiverObject);
}

} // namespace sdk
