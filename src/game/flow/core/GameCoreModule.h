#pragma once

#include "game/flow/core/GameCoreDefaultParameters.h"

#include "modules/core/Module.h"
#include "modules/core/loading/IModuleLoadingWaiter.h"

#include "services/analytics/ParametersFiller.h"

#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::Core::Analytics {
class IAnalytics;
}

namespace Orvex::GameCore {

class GameCoreConfig;
class ILoadingState;

// The logic part of the game-core module: it keeps the start-up loading screen up until the
// loop's loading state has finished, and adds the level's fields to every analytics event.
class GameCoreModule : public Modules::Core::Module, public Modules::Core::Loading::IModuleLoadingWaiter {
public:
    static const engine::FieldTable<GameCoreModule>& Fields();

    bool NeedWaitLoadingScreen() override;

    // Sets "level_number", "sublevel_id" and "coins", replacing earlier values.
    Core::Analytics::AnalyticsParameters& DefaultParameters(Core::Analytics::AnalyticsParameters& parameters) const
    {
        return m_defaultParameters.DefaultParameters(parameters);
    }
    // The sub-level being played, or the last one of the level just completed.
    std::string GetSublevelId() const { return m_defaultParameters.GetSublevelId(); }

    GameCoreConfig* Config = nullptr;

protected:
    void OnInject(engine::Injector& injector) override;
    void OnInit() override;
    void OnDeInit() override;
    void BindOwnContracts(engine::DiContainer& container) override;

private:
    ILoadingState* m_loadingState = nullptr;
    Core::Analytics::IAnalytics* m_analytics = nullptr;
    GameCoreDefaultParameters m_defaultParameters;
    Core::Analytics::ParametersFiller::Id m_filler = 0;
};

} // namespace Orvex::GameCore
