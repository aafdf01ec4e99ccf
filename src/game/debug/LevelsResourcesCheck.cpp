/*
 * Turns the level catalogue into a flat list of sub-levels, then examines them one after another
 * through the asset store and logs one verdict. Catalogue mistakes are recorded while the list is
 * built; load failures come in through a temporary error handler.
 */
#include "game/debug/LevelsResourcesCheck.h"

#include "game/flow/core/GameCoreConfig.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game::Debug {

void LevelsResourcesCheck::Start(const Orvex::GameCore::GameCoreConfig& config, engine::AssetStore& store)
{
    const Orvex::GameCore::LevelsConfig* levels = config.GetLevelsConfig();
    const Orvex::GameCore::LevelsConfigAddressable* addressable = config.GetLevelsConfigAddressable();
    const Orvex::GameCore::CatalogueLevels noLevels;
    const std::vector<Orvex::GameCore::LevelsConfigAddressable::LevelInfo> noInfos;
    const auto& infos = addressable ? addressable->LevelInfos : noInfos;
    std::vector<SubLevel> subLevels;
    for (const auto& level : levels ? levels->Levels : noLevels) {
        for (const std::string& id : level.SubLevels) {
            const auto info = std::find_if(infos.begin(), infos.end(), [&](const auto& entry) { return entry.Name == id; });
            if (info == infos.end()) {
                subLevels.push_back({id, {}, id + "[ec:levels does not contain this sublevel!]"});
                continue;
            }
            // LevelInfos and Levels are matched by position: an info found at index 3 takes its
            // key from Levels[3], if that list is long enough.
            const auto position = static_cast<std::size_t>(info - infos.begin());
            if (position < addressable->Levels.size() && addressable->Levels[position].IsValid())
                subLevels.push_back({id, addressable->Levels[position].Id(), {}});
            else
                subLevels.push_back({id, {}, id + "[ec:RuntimeKey Is not Valid]"});
        }
    }
    // No one else keeps the check: the pending request's callback holds it alive.
    std::make_shared<LevelsResourcesCheck>(store, std::move(subLevels))->Begin();
}

void LevelsResourcesCheck::Begin()
{
    // The handler sits in the store until Finish, so it holds the check weakly.
    m_previousHandler = m_store.SetLoadErrorHandler([self = weak_from_this()](const std::string& error) {
        if (const auto check = self.lock())
            check->m_errors.push_back(fmt::format("<color=#ff00ff>{}</color>[ec:{}]", check->m_examined, error));
    });
    Next();
}

void LevelsResourcesCheck::Next()
{
    while (m_next < m_subLevels.size()) {
        const SubLevel& subLevel = m_subLevels[m_next++];
        // Set before the request, because the error handler labels failures with it.
        m_examined = subLevel.id;
        if (!subLevel.error.empty()) {
            m_errors.push_back(subLevel.error);
            continue;
        }
        // The size itself is ignored. m_next has already moved on, so the callback resumes with
        // the following sub-level.
        m_store.GetDownloadSize(subLevel.key, [self = shared_from_this()](std::optional<std::int64_t>) { self->Next(); });
        return;
    }
    Finish();
}

void LevelsResourcesCheck::Finish()
{
    // Put back before logging, so the verdict comes after the store has its former handler again.
    m_store.SetLoadErrorHandler(std::move(m_previousHandler));
    if (m_errors.empty()) engine::Log::Info(GoodMessage);
    else engine::Log::Error("ERROR: CheckLevelsResources: errorLevels=<color=#ffff00>[{}]</color>", fmt::join(m_errors, ", "));
}

} // namespace Game::Debug
