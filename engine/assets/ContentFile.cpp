/*
 * Reads a whole file and parses it as JSON that keeps its key order, turning parse exceptions into
 * a false result and a message.
 */
#include "engine/assets/ContentFile.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

namespace engine::ContentFile {

bool ReadText(const std::filesystem::path& path, std::string& text, std::string& error)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        error = fmt::format("cannot read {}", path.string());
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    if (stream.bad()) {
        error = fmt::format("cannot read {}", path.string());
        return false;
    }
    return true;
}

bool ParseJson(std::string_view text, nlohmann::ordered_json& json, std::string& error)
{
    try {
        // The assignment comes after the full parse, so on malformed text the caller's json keeps
        // its old value.
        json = nlohmann::ordered_json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::ordered_json::exception& exception) {
        error = fmt::format("malformed JSON: {}", exception.what());
        return false;
    }
}

bool ReadJson(const std::filesystem::path& path, nlohmann::ordered_json& json, std::string& error)
{
    std::string text;
    // A failed read skips the parse and its message stands; that message names the path, while a
    // parse error does not.
    return ReadText(path, text, error) && ParseJson(text, json, error);
}

} // namespace engine::ContentFile
