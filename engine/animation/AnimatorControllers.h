#pragma once

#include "engine/animation/AnimatorGraph.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Engine;

// The animator graphs of the content folder, <content>/animators/<name>.json, each read once
// and shared by every animator that plays it.
class AnimatorControllers {
public:
    static constexpr std::string_view Folder = "animators";

    explicit AnimatorControllers(std::filesystem::path folder);
    // The engine's own, over the default content folder: Engine::Extension<AnimatorControllers>().
    explicit AnimatorControllers(Engine& engine);

    // nullptr (after logging) when the graph is missing or malformed.
    std::shared_ptr<const AnimatorGraph> Get(std::string_view name);

private:
    std::filesystem::path m_folder;
    std::map<std::string, std::shared_ptr<const AnimatorGraph>, std::less<>> m_graphs;
};

} // namespace engine
