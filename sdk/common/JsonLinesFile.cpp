#include "sdk/common/JsonLinesFile.h"

#include "engine/log/Log.h"

#include <utility>

namespace sdk {

std::unique_ptr<JsonLinesFile> JsonLinesFile::Open(std::filesystem::path path, std::string owner, std::string what)
{
    std::ofstream stream(path, std::ios::binary | std::ios::app);
    if (!stream) {
        engine::Log::Error("{}: cannot open {} '{}'", owner, what, path.string());
        return nullptr;
    }
    return std::unique_ptr<JsonLinesFile>(new JsonLinesFile(std::move(path), std::move(stream), std::move(owner), std::move(what)));
}

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::ofstream stream, std::string owner, std::string what)
    : m_path(std::move(path))
    , m_owner(std::move(owner))
    , m_what(std::move(what))
    , m_stream(std::move(stream))
{
}

void JsonLinesFile::Append(const nlohmann::ordered_json& line)
{
    // Broken UTF-8 in a value is replaced, not thrown: a report must never stop the game.
    m_stream << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    m_stream.flush();
    // Said once: a full disk would otherwise repeat it for every line.
    if (!m_stream && !m_reportedWriteError) {
        m_reportedWriteError = true;
        engine::Log::Error("{}: cannot write to {} '{}'", m_owner, m_what, m_path.string());
    }
}

} // namespace sdk
