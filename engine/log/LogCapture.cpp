/*
 * Collects log lines in memory by hanging an extra sink on the shared logger for the lifetime of a
 * LogCapture. The constructor adds the sink, the logger feeds it, the queries read its entries and
 * the destructor takes it off again.
 */
#include "engine/log/LogCapture.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace engine::Log {
// Log.h does not declare this function, so the signature here must match the one in Log.cpp.
spdlog::logger& Logger();
}

namespace engine {

class LogCapture::Sink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    std::vector<Entry> entries;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        const Log::Level level = message.level >= spdlog::level::err ? Log::Level::Error
            : message.level == spdlog::level::warn                    ? Log::Level::Warning
                                                                      : Log::Level::Info;
        // The payload is only a view into the message being logged, so the text is copied.
        entries.push_back({level, std::string(message.payload.data(), message.payload.size())});
    }
    void flush_() override {}
};

LogCapture::LogCapture()
    : m_sink(std::make_shared<Sink>())
{
    // The sink takes everything, but the logger's threshold comes first: after
    // SetLevel(Level::Error) an info line is not recorded.
    m_sink->set_level(spdlog::level::trace);
    Log::Logger().sinks().push_back(m_sink);
}

LogCapture::~LogCapture()
{
    auto& sinks = Log::Logger().sinks();
    // Removes by pointer, so the stderr sink and other live captures stay attached.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), m_sink), sinks.end());
}

const std::vector<LogCapture::Entry>& LogCapture::Entries() const
{
    return m_sink->entries;
}

std::vector<std::string> LogCapture::Messages(Log::Level level) const
{
    std::vector<std::string> messages;
    for (const auto& entry : m_sink->entries)
        if (entry.level == level) messages.push_back(entry.message);
    return messages;
}

int LogCapture::Count(Log::Level level, std::string_view text) const
{
    return static_cast<int>(std::count_if(m_sink->entries.begin(), m_sink->entries.end(), [&](const Entry& entry) {
        return entry.level == level && entry.message.find(text) != std::string::npos;
    }));
}

void LogCapture::Clear()
{
    m_sink->entries.clear();
}

} // namespace engine
