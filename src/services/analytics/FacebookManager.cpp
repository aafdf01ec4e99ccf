/*
 * Starts the Facebook SDK, activates the app and publishes readiness through a reactive flag that
 * others subscribe to. Without a bound SDK the flag stays false.
 */
#include "services/analytics/FacebookManager.h"

#include "sdk/facebook/FacebookSdk.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace Orvex::Core::Analytics {

void FacebookManager::Inject(engine::Injector& injector)
{
    injector.GetOptional(m_sdk);
}

void FacebookManager::Start()
{
    TryInit();
}

void FacebookManager::TryInit()
{
    if (m_underInitialization || !m_sdk) return;
    if (m_sdk->IsInitialized()) {
        m_sdk->ActivateApp();
        // Started before the game asked: ready all the same, or its events would wait for good.
        m_isInitialized.SetValue(true);
        return;
    }
    // Set before Init: if the SDK calls back from inside Init, InitCallback's reset must come
    // last, or the flag would stay true and block TryInit.
    m_underInitialization = true;
    m_sdk->Init([this] { InitCallback(); }, [this](bool isGameShown) { OnHideGame(isGameShown); });
}

void FacebookManager::InitCallback()
{
    m_underInitialization = false;
    if (!m_sdk->IsInitialized()) {
        engine::Log::Warning("Failed to Initialize the Facebook SDK");
        return;
    }
    m_sdk->ActivateApp();
    // Raised after ActivateApp, so subscribers run with the app already activated.
    m_isInitialized.SetValue(true);
}

void FacebookManager::OnHideGame(bool isGameShown)
{
    m_isGameShown.SetValue(isGameShown);
}

} // namespace Orvex::Core::Analytics
