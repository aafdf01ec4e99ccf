#pragma once

#include "engine/log/Log.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Records every log line written while it lives, so tests can check the exact texts.
class LogCapture {
public:
    struct Entry {
        Log::Level level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const;
    std::vector<std::string> Messages(Log::Level level) const;
    // Number of lines of this level that contain the text.
    int Count(Log::Level level, std::string_view text) const;
    bool Contains(Log::Level level, std::string_view text) const { return Count(level, text) > 0; }
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> m_sink;
};

} // namespace engine
