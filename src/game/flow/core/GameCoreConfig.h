#pragma once

#include "game/flow/levels/LevelsConfig.h"
#include "game/flow/levels/LevelsConfigAddressable.h"

#include "framework/configs/IConfigAsset.h"
#include "framework/remoteconfig/RemoteConfig.h"

#include "engine/serialization/FieldTable.h"

#include <memory>

namespace Orvex::GameCore {

// The main loop's switches with the level catalogue and the map of level templates.
class GameCoreConfig : public Orvex::Core::RemoteConfigs::RemoteConfig, public Orvex::Core::Configs::IConfigAsset {
public:
    // Hide the level when a level is won, before the result screen.
    bool UnloadLevelBeforeResult = false;
    // Preload the target sub-level at start and at level completion.
    bool LevelPreLoads = true;
    bool ShowMenu = true;
    bool ShowLevelOnMenu = false;
    bool ShowRateUs = true;
    // Restarts per level.
    int Restarts = 0;

    LevelsConfig* GetLevelsConfig() const { return m_levelsConfig.get(); }
    LevelsConfigAddressable* GetLevelsConfigAddressable() const { return m_levelsConfigAddressable.get(); }

    // Injects the catalogue (and so its repeat policy) from the same container.
    void Inject(engine::Injector& injector);

    // Binds itself and the catalogue it holds, so remote values reach the catalogue too.
    void BindInstance(engine::DiContainer& container, const std::shared_ptr<IConfigAsset>& self) override;

    const Orvex::Core::RemoteConfigs::RemoteFieldList& RemoteFields() const override;
    static const engine::FieldTable<GameCoreConfig>& Fields();

private:
    std::shared_ptr<LevelsConfig> m_levelsConfig;
    std::shared_ptr<LevelsConfigAddressable> m_levelsConfigAddressable;
};

} // namespace Orvex::GameCore
