/*
 * Loads, shows, hides and unloads levels by id, with one current level at a time. Show goes
 * through LoadRegistered to ShowLoaded, which first unloads a different current level, and ends in
 * InternalShow, which makes an instance of a template or switches on the scene's own level object.
 * m_currentLevelId and m_isLevelShowed together tell which level is current and whether it is up.
 * Loads asked for during an unload of the same id are queued in m_waitingForUnload. Inject has to
 * come first, as it supplies the factory and the container.
 */
#include "game/flow/levels/LevelLoader.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/assets/RefCodec.h"
#include "engine/log/Log.h"

namespace Orvex::GameCore {

void LevelLoader::Inject(engine::Injector& injector)
{
    Container = &injector.Container();
    injector.Get(LevelResourceLoaderFactory);
}

std::shared_ptr<LevelResourceLoader> LevelLoader::GetLevelResourceLoader(std::string_view levelId)
{
    // One loader is kept per id, so repeated requests for a level share its resource until an
    // unload removes the entry.
    if (const auto found = m_loaders.find(levelId); found != m_loaders.end()) return found->second;
    if (!LevelResourceLoaderFactory) {
        engine::Log::Error("LevelLoader: GetLevelResourceLoader(): no loader factory for '{}'; the loader was not injected", levelId);
        return nullptr;
    }
    auto loader = LevelResourceLoaderFactory->Create(std::string(levelId));
    m_loaders.emplace(std::string(levelId), loader);
    return loader;
}

std::shared_ptr<LevelResourceLoader> LevelLoader::GetActiveLevelResourceLoader()
{
    if (m_currentLevelId.empty()) return nullptr;
    return GetLevelResourceLoader(m_currentLevelId);
}

void LevelLoader::Load(std::string_view levelId, LevelResourceLoader::Callback callback)
{
    LoadRegistered(std::string(levelId), std::move(callback));
}

void LevelLoader::Show(std::string_view levelId, ShowCallback callback, bool reshow)
{
    // Loading may outlast this object, so the callback holds it weakly and does nothing once it is
    // destroyed.
    LoadRegistered(std::string(levelId), [self = engine::Ref<LevelLoader>(this), callback, reshow](LevelResourceLoader& loader) {
        if (self) self->ShowLoaded(loader, callback, reshow);
    });
}

void LevelLoader::LoadRegistered(const std::string& levelId, LevelResourceLoader::Callback callback)
{
    if (const auto waiting = m_waitingForUnload.find(levelId); waiting != m_waitingForUnload.end()) {
        // The loader being unloaded leaves Loaders when it is done; a load in it now would
        // hold an asset no one can release.
        waiting->second.push_back([self = engine::Ref<LevelLoader>(this), levelId, callback = std::move(callback)] {
            if (self) self->LoadRegistered(levelId, callback);
        });
        return;
    }
    if (const auto loader = GetLevelResourceLoader(levelId)) loader->Load(std::move(callback));
}

void LevelLoader::ShowLoaded(LevelResourceLoader& loader, const ShowCallback& callback, bool reshow)
{
    // The level is already up: the caller gets it as it stands, unless reshow asks for it to be
    // hidden and set up anew.
    if (!reshow && loader.Id == m_currentLevelId && m_isLevelShowed) {
        if (callback) callback(CurrentLevel());
        return;
    }
    if (m_currentLevelId.empty() || m_currentLevelId == loader.Id) {
        InternalShow(loader, callback);
        return;
    }
    // With "a" current and "b" asked for, "a" is hidden and unloaded first and "b" is shown from
    // the callback. The captured shared pointer keeps the loader of "b" alive until then.
    UnloadResource(GetLevelResourceLoader(m_currentLevelId),
        [self = engine::Ref<LevelLoader>(this), next = loader.shared_from_this(), callback](LevelResourceLoader&) {
            if (self) self->InternalShow(*next, callback);
        });
}

void LevelLoader::InternalShow(LevelResourceLoader& loader, const ShowCallback& callback)
{
    // Checked before anything is hidden, so a refusal here leaves the current id and the shown
    // flag as they were.
    if (!loader.IsLoaded().Value()) {
        engine::Log::Error("LevelLoader: Show(): the level '{}' is not loaded, so it is not shown", loader.Id);
        if (callback) callback(nullptr);
        return;
    }
    // Has to run before the id changes and before m_instantiatedLevel is overwritten, or a reshown
    // template level would leave its old instance behind.
    TryHideCurrentLevel();
    m_currentLevelId = loader.Id;

    LevelInfo<>* level = nullptr;
    LevelConfig* config = nullptr;
    if (const auto* levelTemplate = loader.Asset()->As<engine::Template>()) {
        SetLevelRootActive(true);
        level = CreateLevel(*levelTemplate);
        m_instantiatedLevel = level;
    } else if ((level = m_levelObject.Get())) {
        level->GetSceneObject().SetActive(true);
        config = loader.Asset()->As<LevelConfig>();
    }
    // The id stays current though nothing is up: a later Show of the same level tries again, and a
    // Show of another one unloads this resource first.
    if (!level) {
        engine::Log::Error("LevelLoader: Show(): the level '{}' has no level to show", loader.Id);
        SetLevelRootActive(false);
        if (callback) callback(nullptr);
        return;
    }
    level->Initialize(config);
    m_isLevelShowed = true;
    // Published after Initialize and the flag, so whoever reads the value finds a level that is
    // ready.
    m_currentLevelReactive.SetValue(level);
    if (callback) callback(CurrentLevel());
}

bool LevelLoader::TryHideCurrentLevel()
{
    if (m_currentLevelId.empty() || !m_isLevelShowed) return false;
    // The id is tested rather than the pointer, because a destroyed instance reads as null but
    // still has to be told apart from the scene's own level object.
    if (m_instantiatedLevel.Id() != engine::ObjectId{}) {
        // Destroyed by someone else already, it only leaves the root to switch off.
        if (LevelInfo<>* level = m_instantiatedLevel.Get()) {
            level->DeInitialize();
            engine::Destroy(&level->GetSceneObject());
        }
        SetLevelRootActive(false);
        m_instantiatedLevel = nullptr;
    } else if (LevelInfo<>* sceneLevel = m_levelObject.Get()) {
        sceneLevel->GetSceneObject().SetActive(false);
    }
    m_isLevelShowed = false;
    return true;
}

void LevelLoader::TryUnload(std::string_view levelId, LevelResourceLoader::Callback callback)
{
    UnloadResource(GetLevelResourceLoader(levelId), std::move(callback));
}

void LevelLoader::UnloadResource(const std::shared_ptr<LevelResourceLoader>& loader, LevelResourceLoader::Callback callback)
{
    if (!loader) return;
    // The level on screen may use the asset, so it is hidden before its resource is released.
    if (loader->Id == m_currentLevelId) {
        TryHideCurrentLevel();
        m_currentLevelId.clear();
    }
    // Registered before Unload starts, so loads from now on are queued and a completion that comes
    // at once finds the entry. A second unload of the same id keeps the loads already queued.
    m_waitingForUnload.try_emplace(loader->Id);
    loader->Unload([self = engine::Ref<LevelLoader>(this), callback = std::move(callback)](LevelResourceLoader& unloaded) {
        std::vector<std::function<void()>> waiting;
        if (LevelLoader* owner = self.Get()) {
            // The pointer is compared as well as the id, so a newer loader registered under the
            // same id stays.
            if (const auto found = owner->m_loaders.find(unloaded.Id); found != owner->m_loaders.end() && found->second.get() == &unloaded)
                owner->m_loaders.erase(found);
            if (const auto found = owner->m_waitingForUnload.find(unloaded.Id); found != owner->m_waitingForUnload.end()) {
                // The queue is moved out and its entry erased before anything resumes; otherwise
                // LoadRegistered would find the entry and queue the load again.
                waiting = std::move(found->second);
                owner->m_waitingForUnload.erase(found);
            }
        }
        // The unload's own callback goes first, so a Show that was waiting for it proceeds before
        // the queued loads, which then get a new loader.
        if (callback) callback(unloaded);
        for (const auto& resume : waiting) resume();
    });
}

LevelInfo<>* LevelLoader::CreateLevel(const engine::Template& levelTemplate)
{
    if (!Container) {
        engine::Log::Error("LevelLoader: CreateLevel(): the loader was not injected, so '{}' is not made", levelTemplate.Name());
        return nullptr;
    }
    engine::SceneObject* instance = levelTemplate.Instantiate(*Container, m_levelRoot.Get());
    if (!instance) return nullptr;
    auto* level = instance->GetComponent<LevelInfo<>>();
    if (!level) {
        engine::Log::Error("LevelLoader: CreateLevel(): the template '{}' has no LevelInfo at its root", levelTemplate.Name());
        // Nothing else holds the instance, so it is destroyed here, and the null level makes
        // InternalShow report the failure.
        engine::Destroy(instance);
    }
    return level;
}

void LevelLoader::SetLevelRootActive(bool active)
{
    if (engine::Transform* root = m_levelRoot.Get()) root->GetSceneObject().SetActive(active);
}

// Just the two scene references are serialized; the current id, the loaders and the queues are
// run-time state.
const engine::FieldTable<LevelLoader>& LevelLoader::Fields()
{
    static const auto table = engine::FieldTable<LevelLoader>{}
                                  .Add("m_levelRoot", &LevelLoader::m_levelRoot)
                                  .Add("m_levelObject", &LevelLoader::m_levelObject);
    return table;
}

} // namespace Orvex::GameCore
