#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::ContentFile {

// False with `error` set when the file cannot be read.
bool ReadText(const std::filesystem::path& path, std::string& text, std::string& error);
// False with `error` set (with the line and column nlohmann reports) when the text is not JSON.
bool ParseJson(std::string_view text, nlohmann::ordered_json& json, std::string& error);
bool ReadJson(const std::filesystem::path& path, nlohmann::ordered_json& json, std::string& error);

} // namespace engine::ContentFile
