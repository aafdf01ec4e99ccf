#pragma once

#include "services/review/RateUsModule.h"

#include "modules/core/ui/ModuleUi.h"

#include "sdk/review/StoreReviewService.h"

namespace Orvex::Core::Ads {
class IAds;
}

namespace Orvex::Core::Analytics {
class IAnalytics;
}

namespace Orvex::Modules::Core {
class ModulesController;
}

namespace Orvex::Core::Review {

// Runs the store's review flow when the prompt shows, marks the prompt used, keeps an
// interstitial from following at once, and hides the module again.
class RateUsModuleUi : public Modules::Core::UI::ModuleUi<RateUsModule> {
protected:
    void OnInject(engine::Injector& injector) override;
    void OnShow() override;
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<RateUsModuleUi>(container); }

private:
    void OnReviewRequested(sdk::StoreReviewService::ReviewErrorCode error, std::optional<sdk::StoreReviewService::ReviewInfo> info);
    void OnReviewLaunched(sdk::StoreReviewService::ReviewErrorCode error);
    void Hide();

    Ads::IAds* m_ads = nullptr;
    RateUsConfig* m_rateUsConfig = nullptr;
    Modules::Core::ModulesController* m_modulesController = nullptr;
    Analytics::IAnalytics* Analytics = nullptr;
    sdk::StoreReviewService* m_review = nullptr;
    engine::IKeyValueStore* m_store = nullptr;
};

} // namespace Orvex::Core::Review
