/*
 * Screens rewarded video requests before they reach the wrapped ad service. A refused request ends
 * in the error callback; an accepted one raises the showing flag, which the closed, success and
 * error callbacks lower through EndShowing. That step also stamps the time from which the gap to
 * the next video is counted.
 */
#include "modules/proxy/OrvexAdsProxy.h"

#include "framework/ui/CoreUIConfig.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanels.h"
#include "framework/ui/popups/NotificationPopupPanelData.h"
#include "services/ads/AbstractAdManager.h"

#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"

namespace Orvex::Modules::Core::Proxy {

using Orvex::Core::Ads::AdCallback;
using Orvex::Core::Ads::AdErrorCallback;

namespace {

float RealTime()
{
    return static_cast<float>(engine::Engine::Current().Time().RealtimeSinceStartup());
}

} // namespace

void OrvexAdsProxy::Inject(engine::Injector& injector)
{
    injector.GetDecorated(m_ads);
    injector.Get(m_analytics);
    injector.GetOptional(m_uiManager);
    injector.GetOptional(m_uiConfig);
    injector.GetOptional(m_localization);
}

OrvexAdsProxy::CantShowReason OrvexAdsProxy::GetCantShow() const
{
    // Tested first, so a request during a running video is not reported as unavailable and opens
    // no popup.
    if (m_isUnderShowing) return CantShowReason::UnderShowing;
    if (!m_ads->IsRewardedVideoAvailable()) return CantShowReason::NotAvailable;
    // After a video that ended at 12.0 seconds, requests up to and including 12.5 are refused.
    if (RealTime() <= m_lastShowingTime + GapBetweenVideos) return CantShowReason::Timer;
    return CantShowReason::None;
}

void OrvexAdsProxy::TryShowRewardedVideo(
    AdCallback onClosed, AdCallback onFinished, AdCallback onFinishedSuccess, AdErrorCallback onError, std::string_view placement)
{
    const CantShowReason reason = GetCantShow();
    if (reason == CantShowReason::NotAvailable) {
        if (m_analytics) Orvex::Core::Ads::AbstractAdManager::OnAdFailedEvent(*m_analytics, "ad_rewarded_fail", "RewardedVideo is not ready", placement);
        ShowNotReadyPopup();
    }
    if (reason != CantShowReason::None) {
        if (onError) onError("-1");
        return;
    }

    // Set before the call in case a callback runs inside it; set afterwards, the flag would stay
    // up with nothing left to lower it.
    m_isUnderShowing = true;
    m_ads->TryShowRewardedVideo(
        [this, onClosed] {
            // The state is updated before the caller hears of it, so a new request made straight
            // from onClosed is no longer refused as UnderShowing but can still meet the gap.
            EndShowing();
            if (onClosed) onClosed();
        },
        onFinished,
        [this, onFinishedSuccess] {
            EndShowing();
            if (onFinishedSuccess) onFinishedSuccess();
        },
        [this, onError](const std::string& code) {
            EndShowing();
            if (onError) onError(code);
        },
        placement);
}

void OrvexAdsProxy::EndShowing()
{
    m_isUnderShowing = false;
    m_lastShowingTime = RealTime();
}

void OrvexAdsProxy::ShowNotReadyPopup()
{
    if (!m_uiManager) return;
    // Without a localization, or without a translation for the key, the English text below is
    // used.
    std::optional<std::string> text = m_localization ? m_localization->Translate("error_try_again_notification") : std::nullopt;
    auto data = m_uiConfig ? std::make_shared<Orvex::Core::UI::NotificationPopupPanelData>(*m_uiConfig)
                           : std::make_shared<Orvex::Core::UI::NotificationPopupPanelData>();
    data->Message = text ? *text : "Error, try again";
    m_uiManager->ShowPanel(Orvex::Core::UI::UIPanels::NotificationPopupPanel, data);
}

} // namespace Orvex::Modules::Core::Proxy
