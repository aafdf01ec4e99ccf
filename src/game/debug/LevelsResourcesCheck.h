#pragma once

#include "engine/assets/AssetStore.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvex::GameCore {
class GameCoreConfig;
}

namespace Game::Debug {

// Asks the asset store, one sub-level at a time, whether each sub-level of the catalogue can be
// loaded, and logs the verdict: every failure the store reports meanwhile is put down against
// the sub-level under examination.
class LevelsResourcesCheck : public std::enable_shared_from_this<LevelsResourcesCheck> {
public:
    static constexpr const char* GoodMessage = "<color=#00ff00>levels_config is GOOD!</color>";

    static void Start(const Orvex::GameCore::GameCoreConfig& config, engine::AssetStore& store);

    struct SubLevel {
        std::string id;
        // The key of its template; empty when the error is known without asking.
        std::string key;
        std::string error;
    };

    LevelsResourcesCheck(engine::AssetStore& store, std::vector<SubLevel> subLevels)
        : m_store(store)
        , m_subLevels(std::move(subLevels))
    {
    }

private:
    void Begin();
    void Next();
    void Finish();

    engine::AssetStore& m_store;
    std::vector<SubLevel> m_subLevels;
    std::size_t m_next = 0;
    std::string m_examined;
    std::vector<std::string> m_errors;
    engine::AssetStore::LoadErrorHandler m_previousHandler;
};

} // namespace Game::Debug
