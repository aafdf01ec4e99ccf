#pragma once

#include "game/flow/levels/LevelInfo.h"
#include "game/flow/levels/LevelResourceLoader.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/serialization/FieldTable.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DiContainer;
class Template;
class Transform;
} // namespace engine

namespace Orvex::GameCore {

// Shows one level at a time by sub-level id: loads its asset (a level may be preloaded),
// instantiates a template under the level root through the container that injected the loader,
// initialises it, and hides and unloads the previous level when another id is shown. Hiding
// keeps the asset, so the same id shows again without loading.
class LevelLoader : public engine::Behaviour {
public:
    using ShowCallback = std::function<void(LevelInfo<>* level)>;
    using Loaders = std::map<std::string, std::shared_ptr<LevelResourceLoader>, std::less<>>;

    void Inject(engine::Injector& injector) override;

    // Keeps its last value while the level is hidden.
    const engine::ReadOnlyReactiveProperty<engine::Ref<LevelInfo<>>>& CurrentLevelReactive() const { return m_currentLevelReactive; }
    LevelInfo<>* CurrentLevel() const { return m_currentLevelReactive.Value().Get(); }
    // Of the level shown or hidden last; cleared when its resource is unloaded.
    const std::string& CurrentLevelId() const { return m_currentLevelId; }
    bool IsLevelShowed() const { return m_isLevelShowed; }
    const Loaders& GetLoaders() const { return m_loaders; }

    // The id's registered loader, made and registered when there is none.
    std::shared_ptr<LevelResourceLoader> GetLevelResourceLoader(std::string_view levelId);
    // None when no level id is current.
    std::shared_ptr<LevelResourceLoader> GetActiveLevelResourceLoader();
    bool IsLevel(std::string_view levelId) const { return m_currentLevelId == levelId; }

    // Preloads without showing.
    void Load(std::string_view levelId, LevelResourceLoader::Callback callback);
    // Calls back with the shown level, or with none (after logging) when it cannot be shown.
    // The level on screen is not shown again unless `reshow`.
    void Show(std::string_view levelId, ShowCallback callback = {}, bool reshow = false);
    // True when a level was shown; its asset stays loaded.
    bool TryHideCurrentLevel();
    // Hides the level first when it is the current one.
    void TryUnload(std::string_view levelId, LevelResourceLoader::Callback callback);

    static const engine::FieldTable<LevelLoader>& Fields();

protected:
    // The template's instance under the level root, injected; its root's LevelInfo.
    virtual LevelInfo<>* CreateLevel(const engine::Template& levelTemplate);

private:
    void LoadRegistered(const std::string& levelId, LevelResourceLoader::Callback callback);
    void ShowLoaded(LevelResourceLoader& loader, const ShowCallback& callback, bool reshow);
    void InternalShow(LevelResourceLoader& loader, const ShowCallback& callback);
    void UnloadResource(const std::shared_ptr<LevelResourceLoader>& loader, LevelResourceLoader::Callback callback);
    void SetLevelRootActive(bool active);

    engine::DiContainer* Container = nullptr;
    LevelResourceLoader::Factory* LevelResourceLoaderFactory = nullptr;
    engine::Ref<engine::Transform> m_levelRoot;
    engine::Ref<LevelInfo<>> m_levelObject;
    engine::Ref<LevelInfo<>> m_instantiatedLevel;
    engine::ReactiveProperty<engine::Ref<LevelInfo<>>> m_currentLevelReactive;
    std::string m_currentLevelId;
    bool m_isLevelShowed = false;
    Loaders m_loaders;
    // Loads that came while the id's unload ran: they go on, in the loader registered after it.
    std::map<std::string, std::vector<std::function<void()>>, std::less<>> m_waitingForUnload;
};

} // namespace Orvex::GameCore
