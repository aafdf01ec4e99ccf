#pragma once

#include "engine/context/SceneContext.h"
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Template;

// The containers of the scenes that are filled through a container: one per scene, made while
// the scene is built and disposed as it starts to unload, while its objects still exist.
class SceneContexts {
public:
    using ExtraBindings = std::function<void(DiContainer&)>;

    explicit SceneContexts(Engine& engine);
    ~SceneContexts();
    SceneContexts(const SceneContexts&) = delete;
    SceneContexts& operator=(const SceneContexts&) = delete;

    // Fills the scene being built with the template's tree through a new container under
    // `parent`: the tree is built, the extra bindings waiting for the scene's name install, then
    // the MonoInstallers on the tree's root, then every behaviour is injected and the container
    // started before anything wakes.
    void Build(Scene& scene, const Template& contents, DiContainer& parent);
    // Installed into the container of the next scene of that name to be built.
    void AddExtraBindings(std::string sceneName, ExtraBindings bindings);
    void DropExtraBindings(std::string_view sceneName);
    SceneContext* Find(const Scene& scene) const;

private:
    struct PendingBindings {
        std::string sceneName;
        ExtraBindings bindings;
    };

    ExtraBindings TakeExtraBindings(std::string_view sceneName);
    void OnSceneUnloading(Scene& scene);

    Engine* m_engine;
    Event<Scene&>::Id m_unloadingHandler;
    std::vector<std::unique_ptr<SceneContext>> m_contexts;
    std::vector<PendingBindings> m_pending;
};

} // namespace engine
