/*
 * Drives the store review as a chain of callbacks: OnShow requests the flow, OnReviewRequested
 * launches it with the info received, and OnReviewLaunched hides the module. An error on the way
 * is logged and hides the module too. The callbacks hold a Ref instead of this, and do nothing
 * once the module is gone.
 */
#include "services/review/RateUsModuleUi.h"

#include "services/ads/IAds.h"
#include "services/analytics/IAnalytics.h"
#include "services/review/RateUsConfig.h"

#include "modules/core/ModulesController.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/storage/IKeyValueStore.h"
#include "engine/ui/Device.h"

namespace Orvex::Core::Review {

using ReviewErrorCode = sdk::StoreReviewService::ReviewErrorCode;

void RateUsModuleUi::OnInject(engine::Injector& injector)
{
    ModuleUi::OnInject(injector);
    injector.Get(m_ads);
    injector.Get(m_rateUsConfig);
    injector.Get(m_modulesController);
    injector.Get(Analytics);
    injector.Get(m_review);
    injector.Get(m_store);
}

void RateUsModuleUi::OnShow()
{
    ModuleUi::OnShow();
    // The review answers on a later frame, so the event and the stored flag come first.
    // The review may answer after the module is gone (other platforms hide it at once).
    engine::Ref<RateUsModuleUi> self(this);
    if (m_review) m_review->RequestReviewFlow([self](ReviewErrorCode error, std::optional<sdk::StoreReviewService::ReviewInfo> info) {
        if (RateUsModuleUi* ui = self.Get()) ui->OnReviewRequested(error, info);
    });
    if (Analytics) Analytics->CustomEvent("review_window_request");
    // The prompt is used up by being shown, not by the outcome, so a failed review does not bring
    // it back.
    if (m_store) RateUsModule::SetIsRateUsAvailable(*m_store, false);
    if (m_ads && m_rateUsConfig && m_rateUsConfig->ClearInterstitialTimeoutAfterRateUs()) m_ads->ClearInterstitialTimer();
    // On Android the module stays up until the review callbacks hide it; elsewhere it does not
    // wait for them.
    if (engine::Device::Platform() != engine::RuntimePlatform::Android) Hide();
}

void RateUsModuleUi::OnReviewRequested(ReviewErrorCode error, std::optional<sdk::StoreReviewService::ReviewInfo> info)
{
    // A missing info counts as a failure even with NoError, because the launch below dereferences
    // it.
    if (error != ReviewErrorCode::NoError || !info) {
        engine::Log::Error("ANDROID_REVIEW RequestReviewFlow completed with error: {}", sdk::StoreReviewService::ToString(error));
        Hide();
        return;
    }
    engine::Ref<RateUsModuleUi> self(this);
    // m_review needs no null test here: this method is reached only from the callback that
    // m_review was given.
    m_review->LaunchReviewFlow(*info, [self](ReviewErrorCode launchError) {
        if (RateUsModuleUi* ui = self.Get()) ui->OnReviewLaunched(launchError);
    });
}

void RateUsModuleUi::OnReviewLaunched(ReviewErrorCode error)
{
    if (error != ReviewErrorCode::NoError)
        engine::Log::Error("ANDROID_REVIEW LaunchReviewFlow completed with error: {}", sdk::StoreReviewService::ToString(error));
    Hide();
}

void RateUsModuleUi::Hide()
{
    // Hiding goes through the controller by module name, the same name RateUsModule declares.
    if (m_modulesController) m_modulesController->HideModule(RateUsModule::Name);
}

} // namespace Orvex::Core::Review
