#pragma once

#include "sdk/tracking/TrackingConsentDialog.h"

#include "engine/core/Event.h"
#include "engine/reactive/ReactiveProperty.h"

#include <string_view>

namespace engine {
class IKeyValueStore;
class Injector;
}

namespace Orvex::Core::Analytics {
class IAnalytics;
}

namespace Orvex::Core::Consent {

// Asks an iPhone user once whether the app may track them, and reports the answer.
class IdfaController {
public:
    static constexpr std::string_view MIN_IOS_VERSION = "14.5";
    static constexpr const char* SHOWED_KEY = "IDFA_REQUEST_SHOWED";

    ~IdfaController();

    void Inject(engine::Injector& injector);

    static bool IsRequestShowed(const engine::IKeyValueStore& store);
    static void SetIsRequestShowed(engine::IKeyValueStore& store, bool showed);

    // True once the request is over (at once where there is nothing to ask).
    const engine::ReactiveProperty<bool>& Completed() const { return m_completed; }

    // Shows the platform's dialog on an iPhone of iOS 14.5 or later that has not shown it yet.
    void ShowRequest();
    bool CheckIOSVersion() const;
    void OnAuthorizationRequestDone(sdk::TrackingConsentDialog::AuthorizationStatus status);

private:
    Analytics::IAnalytics* m_analytics = nullptr;
    engine::IKeyValueStore* m_store = nullptr;
    sdk::TrackingConsentDialog* m_dialog = nullptr;
    engine::ReactiveProperty<bool> m_completed{false};
    engine::Event<sdk::TrackingConsentDialog::AuthorizationStatus>::Id m_answer = 0;
};

} // namespace Orvex::Core::Consent
