/*
 * SceneManager owns the loaded scenes and moves them through load, activation and unload. The
 * async calls only queue requests; ProcessOperations carries them out in order and completes each
 * operation, while LoadScene acts at once. While a scene is being built, SceneForNewObjects
 * directs new root objects to it. The keep-alive scene sits outside the loaded list, so a Single
 * load passes it by and only DestroyAll empties it.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, int buildIndex)
    : m_name(std::move(name))
    , m_buildIndex(buildIndex)
{
}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const
{
    std::vector<SceneObject*> roots;
    roots.reserve(m_roots.size());
    for (const auto& root : m_roots) roots.push_back(root.get());
    return roots;
}

Connection AsyncOperation::OnCompleted(std::function<void()> callback)
{
    if (!m_done) return m_callbacks.Add(std::move(callback));
    callback();
    return {};
}

void AsyncOperation::Complete()
{
    // Set before the callbacks run, so one that calls OnCompleted again gets its callback run at
    // once instead of added to the list being walked and then cleared.
    m_done = true;
    m_callbacks.ForEach([](const std::function<void()>& callback) { callback(); });
    m_callbacks.Clear();
}

SceneManager::SceneManager()
    : m_keepAlive(std::make_unique<Scene>("DontDestroyOnLoad", -1))
{
    // This scene never goes through Load, which sets the flag for scenes from the build list.
    m_keepAlive->m_loaded = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::SetBuildList(std::vector<SceneDefinition> scenes)
{
    m_buildList = std::move(scenes);
}

int SceneManager::BuildIndexOf(std::string_view name) const
{
    // With duplicate names the lowest index wins.
    for (std::size_t i = 0; i < m_buildList.size(); ++i)
        if (m_buildList[i].name == name) return static_cast<int>(i);
    return -1;
}

Scene* SceneManager::LoadScene(int buildIndex)
{
    if (buildIndex < 0 || buildIndex >= BuildCount()) {
        Log::Error("Scene with build index {} is not in the build list", buildIndex);
        return nullptr;
    }
    return &Load(buildIndex, LoadSceneMode::Single);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode)
{
    if (buildIndex < 0 || buildIndex >= BuildCount()) {
        Log::Error("Scene with build index {} is not in the build list", buildIndex);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    m_requests.push_back({true, buildIndex, mode, nullptr, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    // The name is resolved now; the queued request carries only the index.
    const int buildIndex = BuildIndexOf(name);
    if (buildIndex < 0) {
        Log::Error("Scene '{}' is not in the build list", name);
        return nullptr;
    }
    return LoadSceneAsync(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex)
{
    Scene* scene = GetSceneByBuildIndex(buildIndex);
    if (!scene) {
        Log::Error("Scene with build index {} is not loaded", buildIndex);
        return nullptr;
    }
    return UnloadSceneAsync(*scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene)
{
    auto operation = std::make_shared<AsyncOperation>();
    // The pointer may outlive the scene before the request is processed, so ProcessOperations
    // looks it up among the loaded scenes before using it.
    m_requests.push_back({false, scene.m_buildIndex, LoadSceneMode::Additive, &scene, operation});
    return operation;
}

Scene* SceneManager::GetSceneAt(int index) const
{
    return index >= 0 && index < SceneCount() ? m_loaded[static_cast<std::size_t>(index)].get() : nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const
{
    // Additive loads can hold the same build index more than once; the earliest one still loaded
    // is returned.
    for (const auto& scene : m_loaded)
        if (scene->m_buildIndex == buildIndex) return scene.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const
{
    for (const auto& scene : m_loaded)
        if (scene->m_name == name) return scene.get();
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene& scene)
{
    // The keep-alive scene is not in this list, so it cannot become the active scene.
    const bool loaded = std::any_of(m_loaded.begin(), m_loaded.end(), [&](const auto& s) { return s.get() == &scene; });
    if (!loaded) return false;
    m_active = &scene;
    return true;
}

Scene& SceneManager::SceneForNewObjects()
{
    if (m_building) return *m_building;
    // Objects created before any load still need an owner. The untitled scene made here is an
    // ordinary loaded one, so a later Single load unloads it.
    if (!m_active) {
        m_loaded.push_back(std::make_unique<Scene>("Untitled", -1));
        m_active = m_loaded.back().get();
        m_active->m_loaded = true;
    }
    return *m_active;
}

void SceneManager::ProcessOperations()
{
    if (m_requests.empty()) return;
    // Taking the whole queue first lets callbacks and scene builders queue further requests
    // without disturbing this loop; those wait for the next call.
    auto requests = std::move(m_requests);
    m_requests.clear();
    for (Request& request : requests) {
        if (request.load) {
            Load(request.buildIndex, request.mode);
        } else {
            // An earlier request in the same batch may have unloaded the scene. Only addresses are
            // compared here, and the operation completes either way.
            const bool stillLoaded = std::any_of(m_loaded.begin(), m_loaded.end(), [&](const auto& s) { return s.get() == request.scene; });
            if (stillLoaded) Unload(*request.scene);
        }
        request.operation->Complete();
    }
}

Scene& SceneManager::Load(int buildIndex, LoadSceneMode mode)
{
    if (mode == LoadSceneMode::Single) {
        while (!m_loaded.empty()) Unload(*m_loaded.back());
    }
    const SceneDefinition& definition = m_buildList[static_cast<std::size_t>(buildIndex)];
    m_loaded.push_back(std::make_unique<Scene>(definition.name, buildIndex));
    Scene& scene = *m_loaded.back();
    // An additive load leaves an existing active scene in place.
    if (!m_active) m_active = &scene;

    Scene* outer = m_building;
    // Sends the builder's root objects here even when another scene is active; the previous value
    // is put back afterwards.
    m_building = &scene;
    if (definition.build) definition.build(scene);
    m_building = outer;

    // Set after the build, so IsLoaded is still false inside the builder and true for SceneLoaded
    // listeners.
    scene.m_loaded = true;
    SceneLoaded.Raise(scene, mode);
    return scene;
}

void SceneManager::Unload(Scene& scene)
{
    // Listeners of this event still see the scene's objects. By SceneUnloaded the roots are gone
    // and IsLoaded is false, but the Scene itself is still alive and listed.
    SceneUnloading.Raise(scene);
    DestroyRoots(scene);
    scene.m_loaded = false;
    SceneUnloaded.Raise(scene);
    const auto found = std::find_if(m_loaded.begin(), m_loaded.end(), [&](const auto& s) { return s.get() == &scene; });
    // Holding the scene here delays its destruction until return, after the list and m_active have
    // let go of it.
    std::unique_ptr<Scene> unloaded = std::move(*found);
    m_loaded.erase(found);
    // With A, B and C loaded and A active, unloading A makes B active; unloading C leaves A
    // active.
    if (m_active == &scene) m_active = m_loaded.empty() ? nullptr : m_loaded.front().get();
}

void SceneManager::DestroyRoots(Scene& scene)
{
    // Destroying a root may move or create others; take them one at a time.
    while (!scene.m_roots.empty()) DestroyImmediate(scene.m_roots.back().get());
}

void SceneManager::DestroyAll()
{
    while (!m_loaded.empty()) Unload(*m_loaded.back());
    DestroyRoots(*m_keepAlive);
}

} // namespace engine
