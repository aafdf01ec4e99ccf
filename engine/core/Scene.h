#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene and the root objects it owns.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }
    // -1 for scenes outside the build list (the keep-alive scene, the untitled start scene).
    int BuildIndex() const { return m_buildIndex; }
    bool IsLoaded() const { return m_loaded; }
    std::vector<SceneObject*> RootObjects() const;
    int RootCount() const { return static_cast<int>(m_roots.size()); }

private:
    friend class SceneObject;
    friend class SceneManager;

    std::string m_name;
    int m_buildIndex;
    bool m_loaded = false;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
};

// A scene load or unload that completes on a later frame.
class AsyncOperation {
public:
    bool IsDone() const { return m_done; }
    float Progress() const { return m_done ? 1.0f : 0.0f; }
    // Called once when the operation completes; at once if it already has (the connection is
    // then empty).
    Connection OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Complete();

    bool m_done = false;
    CallbackList<std::function<void()>> m_callbacks;
};

enum class LoadSceneMode { Single, Additive };

// What the build list knows of a scene: its name and how to fill it.
struct SceneDefinition {
    std::string name;
    std::function<void(Scene&)> build;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void SetBuildList(std::vector<SceneDefinition> scenes);
    int BuildCount() const { return static_cast<int>(m_buildList.size()); }
    int BuildIndexOf(std::string_view name) const;

    // Loads now, unloading every other scene but the keep-alive one; used at application start.
    Scene* LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
    // Destroys every object of the scene; nullptr when no such scene is loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    // Loaded scenes only; the keep-alive scene is not counted.
    int SceneCount() const { return static_cast<int>(m_loaded.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetActiveScene() const { return m_active; }
    bool SetActiveScene(Scene& scene);
    Scene& KeepAliveScene() { return *m_keepAlive; }

    // The scene a new root object goes to: the one being built, else the active one.
    Scene& SceneForNewObjects();

    Event<Scene&, LoadSceneMode> SceneLoaded;
    // Before the scene's objects are destroyed, then after.
    Event<Scene&> SceneUnloading;
    Event<Scene&> SceneUnloaded;

    // Completes the operations requested before this frame; called by the frame loop.
    void ProcessOperations();
    // Destroys every object of every scene; used when the engine shuts down.
    void DestroyAll();

private:
    struct Request {
        bool load;
        int buildIndex;
        LoadSceneMode mode;
        Scene* scene;
        std::shared_ptr<AsyncOperation> operation;
    };

    Scene& Load(int buildIndex, LoadSceneMode mode);
    void Unload(Scene& scene);
    void DestroyRoots(Scene& scene);

    std::vector<SceneDefinition> m_buildList;
    std::vector<std::unique_ptr<Scene>> m_loaded;
    std::unique_ptr<Scene> m_keepAlive;
    Scene* m_active = nullptr;
    Scene* m_building = nullptr;
    std::vector<Request> m_requests;
};

} // namespace engine
