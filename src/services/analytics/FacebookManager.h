#pragma once

#include "framework/installers/RootSingletonManager.h"

#include "engine/reactive/ReactiveProperty.h"

namespace sdk {
class FacebookSdk;
}

namespace Orvex::Core::Analytics {

// Starts the Facebook SDK once per run and tells whether it is initialised.
class FacebookManager : public Orvex::Core::Installers::RootSingletonManager<FacebookManager> {
public:
    void Inject(engine::Injector& injector) override;

    const engine::ReadOnlyReactiveProperty<bool>& IsInitialized() const { return m_isInitialized; }
    // Whether the SDK reports the game's view as shown.
    const engine::ReadOnlyReactiveProperty<bool>& IsGameShown() const { return m_isGameShown; }

    sdk::FacebookSdk* Sdk() const { return m_sdk; }

protected:
    void Start() override;

private:
    void TryInit();
    void InitCallback();
    void OnHideGame(bool isGameShown);

    sdk::FacebookSdk* m_sdk = nullptr;
    bool m_underInitialization = false;
    engine::ReactiveProperty<bool> m_isInitialized{false};
    engine::ReactiveProperty<bool> m_isGameShown{true};
};

} // namespace Orvex::Core::Analytics
