/*
 * Turns a graph name into a path under the folder, parses that JSON and hands it to
 * AnimatorGraph::FromJson. Successful graphs stay in a map, so later calls for the same name
 * return the same shared object. A failure is logged and not remembered, so the next request reads
 * the file again.
 */
#include "engine/animation/AnimatorControllers.h"

#include "engine/assets/ContentFolder.h"
#include "engine/log/Log.h"

#include <fstream>

namespace engine {

AnimatorControllers::AnimatorControllers(std::filesystem::path folder)
    : m_folder(std::move(folder))
{
}

AnimatorControllers::AnimatorControllers(Engine&)
    : AnimatorControllers(ContentFolder::Default() / Folder)
{
}

std::shared_ptr<const AnimatorGraph> AnimatorControllers::Get(std::string_view name)
{
    if (const auto found = m_graphs.find(name); found != m_graphs.end()) return found->second;
    const std::filesystem::path file = m_folder / (std::string(name) + ".json");
    std::ifstream in(file);
    if (!in) {
        Log::Error("Animator graph '{}' not loaded: cannot read {}", name, file.string());
        return nullptr;
    }
    // The false argument turns parse exceptions off: a syntax error gives a discarded value,
    // tested next.
    const auto document = nlohmann::ordered_json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        Log::Error("Animator graph '{}' not loaded: {} is not valid JSON", name, file.string());
        return nullptr;
    }
    std::string error;
    std::optional<AnimatorGraph> graph = AnimatorGraph::FromJson(document, error);
    if (!graph) {
        Log::Error("Animator graph '{}' not loaded from {}: {}", name, file.string(), error);
        return nullptr;
    }
    auto shared = std::make_shared<const AnimatorGraph>(std::move(*graph));
    m_graphs.emplace(std::string(name), shared);
    return shared;
}

} // namespace engine
