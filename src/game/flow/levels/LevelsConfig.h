#pragma once

#include "game/flow/levels/CatalogueLevel.h"
#include "game/flow/levels/RepeatLevelsConfig.h"

#include "framework/configs/IConfigAsset.h"
#include "framework/remoteconfig/RemoteConfig.h"

#include "engine/serialization/FieldTable.h"

#include <memory>
#include <string>

namespace engine {
class Injector;
}

namespace Orvex::GameCore {

// The catalogue: the authored levels in play order. An index past the end is answered by the
// repeat policy, or without one by the repeatable levels in catalogue order, over and over.
// The remote key "levels_config_list" replaces the list as a whole.
class LevelsConfig : public Orvex::Core::RemoteConfigs::RemoteConfig,
                     public Orvex::Core::Configs::ConfigAssetOf<LevelsConfig, Orvex::Core::RemoteConfigs::RemoteConfig> {
public:
    static constexpr const char* LevelsRemoteKey = "levels_config_list";

    using LevelConfig = CatalogueLevel;

    CatalogueLevels Levels;

    // The level to play at the index; past the end this may draw from the repeat policy.
    // None (after logging) for a negative index or when nothing is repeatable.
    virtual const LevelConfig* GetLevelConfig(int levelIndex);
    // The same level for showing or reporting it: never draws, so it cannot move the policy
    // on; none when the policy has not picked for that index.
    const LevelConfig* PeekLevelConfig(int levelIndex);
    // The entry at the index when it is in the list.
    virtual bool TryGetLevelConfig(const LevelConfig*& levelConfig, int index) const;
    // The built-in policy.
    virtual const LevelConfig* GetRepeatLevel(int level) const;

    // Injects the repeat policy from the same container.
    void Inject(engine::Injector& injector);

    // Why a remote list may not replace the catalogue; empty when it may.
    static std::string RejectionOf(const CatalogueLevels& levels);

    const Orvex::Core::RemoteConfigs::RemoteFieldList& RemoteFields() const override;
    static const engine::FieldTable<LevelsConfig>& Fields();

protected:
    std::shared_ptr<RepeatLevelsConfig> m_repeatLevelsConfig;
};

} // namespace Orvex::GameCore
