#pragma once

#include "engine/context/SceneContexts.h"
#include "engine/core/Scene.h"

#include <memory>
#include <string_view>

namespace engine {

// Loads a scene whose container gets some bindings of the caller's on top of its own.
class ContainerSceneLoader {
public:
    // nullptr (after logging) when no scene of that name is in the build list.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode, SceneContexts::ExtraBindings extraBindings = {});
};

} // namespace engine
