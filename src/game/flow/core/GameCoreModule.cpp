/*
 * Connects the game-core module to analytics and to the loading screen. OnInject collects the
 * services, OnInit registers a filler that adds the level's fields to the event parameters, and
 * OnDeInit takes it out again; the loading screen is held only while a loading state exists and is
 * not complete.
 */
#include "game/flow/core/GameCoreModule.h"

#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/core/ILoadingState.h"

#include "services/analytics/IAnalytics.h"

#include "engine/di/Injector.h"

namespace Orvex::GameCore {

const engine::FieldTable<GameCoreModule>& GameCoreModule::Fields()
{
    static const auto table = engine::FieldTable<GameCoreModule>{Modules::Core::Module::Fields()};
    return table;
}

void GameCoreModule::OnInject(engine::Injector& injector)
{
    Module::OnInject(injector);
    injector.Get(m_loadingState);
    injector.Get(m_analytics);
    injector.Get(Config);
    m_defaultParameters.Inject(injector);
}

void GameCoreModule::BindOwnContracts(engine::DiContainer& container)
{
    BindContracts<GameCoreModule, Modules::Core::Loading::IModuleLoadingWaiter>(container);
}

void GameCoreModule::OnInit()
{
    Module::OnInit();
    if (m_analytics)
        m_filler = m_analytics->ParametersFiller().Add([this](Core::Analytics::AnalyticsParameters& parameters) { DefaultParameters(parameters); });
}

void GameCoreModule::OnDeInit()
{
    // The filler captures this, so it has to be gone before the module is; the id kept from OnInit
    // finds it.
    if (m_analytics) m_analytics->ParametersFiller().Remove(m_filler);
    m_filler = 0;
    Module::OnDeInit();
}

bool GameCoreModule::NeedWaitLoadingScreen()
{
    return m_loadingState && !m_loadingState->IsComplete();
}

} // namespace Orvex::GameCore
