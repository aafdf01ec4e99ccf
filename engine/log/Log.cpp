/*
 * Maps the engine's levels onto one spdlog logger that prints to stderr. Writing, setting and
 * reading the level all go through Logger(), so they share a single threshold and sink list, and
 * that list can grow at run time, as LogCapture does.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::Log {
namespace {

spdlog::level::level_enum ToSpdlog(Level level)
{
    switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
    case Level::Off: return spdlog::level::off;
    }
    return spdlog::level::info;
}

} // namespace

spdlog::logger& Logger()
{
    // Built on the first call, so code that logs during static initialisation still finds a
    // logger. The _st sink takes no lock, so logging has to stay on one thread.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto created = std::make_shared<spdlog::logger>("pinfray", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        created->set_pattern("[%l] %v");
        created->set_level(spdlog::level::info);
        return created;
    }();
    return *logger;
}

void Write(Level level, std::string_view message)
{
    // Passed as an argument to "{}", so braces inside the message print as they stand.
    Logger().log(ToSpdlog(level), "{}", message);
}

void SetLevel(Level level)
{
    Logger().set_level(ToSpdlog(level));
}

Level GetLevel()
{
    switch (Logger().level()) {
    case spdlog::level::off: return Level::Off;
    case spdlog::level::err:
    case spdlog::level::critical: return Level::Error;
    case spdlog::level::warn: return Level::Warning;
    default: return Level::Info;
    }
}

bool ParseLevel(std::string_view text, Level& level)
{
    // On an unknown word `level` keeps its old value; matching is case-sensitive.
    if (text == "info") level = Level::Info;
    else if (text == "warning") level = Level::Warning;
    else if (text == "error") level = Level::Error;
    else if (text == "off") level = Level::Off;
    else return false;
    return true;
}

} // namespace engine::Log
