#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace engine::Log {

enum class Level { Info, Warning, Error, Off };

// The game's three log levels, on one spdlog logger shared by every layer.
void Write(Level level, std::string_view message);

void SetLevel(Level level);
Level GetLevel();

// Parses "info", "warning", "error" or "off"; false for anything else.
bool ParseLevel(std::string_view text, Level& level);

inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warning(std::string_view message) { Write(Level::Warning, message); }
inline void Error(std::string_view message) { Write(Level::Error, message); }

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine::Log
