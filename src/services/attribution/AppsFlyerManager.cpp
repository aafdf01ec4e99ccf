/*
 * Loads the attribution config and starts the SDK in Start, then starts the ad-revenue connector
 * when asked. Inject must run before Start, which stops with an error if the SDK or the config is
 * missing.
 */
#include "services/attribution/AppsFlyerManager.h"

#include "sdk/attribution/AppsFlyerSdk.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace Orvex::Core::Attribution {

void AppsFlyerManager::Inject(engine::Injector& injector)
{
    injector.Get(m_sdk);
}

void AppsFlyerManager::Start()
{
    m_config = engine::Engine::Current().Extension<engine::AssetStore>().LoadResource<AppsFlyerConfig>(config);
    if (!m_sdk || !m_config) {
        engine::Log::Error("ERROR: AppsFlyerManager: Start(): {} is NULL!", m_sdk ? "config" : "the attribution SDK");
        return;
    }
    // Debug mode goes on before InitSdk and StartSdk so that it already holds while they run.
    if (m_config->IsDebugging()) m_sdk->SetIsDebug(true);
    m_sdk->InitSdk(m_config->Key.GetKey(), m_config->AppId.GetKey());
    m_sdk->StartSdk();
    engine::Log::Info("AppsFlyer.startSDK");
}

void AppsFlyerManager::AppsFlyerAdRevenueStart()
{
    if (!m_sdk) return;
    m_sdk->StartAdRevenue({sdk::AppsFlyerSdk::RevenueSource::MoPub});
    // The config is null if Start has not run or could not load it; the connector then starts
    // without debug mode.
    if (m_config && m_config->IsDebugging()) m_sdk->SetAdRevenueDebug(true);
}

const engine::FieldTable<AppsFlyerManager>& AppsFlyerManager::Fields()
{
    static const auto table = engine::FieldTable<AppsFlyerManager>{}.Add("config", &AppsFlyerManager::config);
    return table;
}

} // namespace Orvex::Core::Attribution
