/*
 * Holds one pending continuation and runs it at most once per Start, whichever way the ad ends.
 */
#include "game/flow/states/InterstitialWait.h"

#include "services/ads/IAds.h"

#include <utility>

namespace Orvex::GameCore {

void InterstitialWait::Start(Core::Ads::IAds& ads, std::optional<std::string> placement, std::function<void()> next)
{
    // A wait still pending is dropped, and its continuation never runs.
    Cancel();
    m_ads = &ads;
    m_next = std::move(next);
    // Subscribed before the show, so a failure reported during the call is not missed.
    m_closedHandler = ads.EventInterstitialAdClosed().Add([this] { OnAdEnded(); });
    m_failedHandler = ads.EventInterstitialAdShowFailed().Add([this] { OnAdEnded(); });
    // A show that fails may say so before the call returns; then the wait is over already.
    const bool shown = placement && ads.ShowInterstitial(*placement);
    if (!shown && IsWaiting()) OnAdEnded();
}

void InterstitialWait::Cancel()
{
    if (!m_ads) return;
    m_ads->EventInterstitialAdClosed().Remove(m_closedHandler);
    m_ads->EventInterstitialAdShowFailed().Remove(m_failedHandler);
    m_ads = nullptr;
}

void InterstitialWait::OnAdEnded()
{
    if (!IsWaiting()) return;
    Cancel();
    // Moved to a local first, so the continuation may call Start again without overwriting itself
    // while it runs.
    std::function<void()> next = std::move(m_next);
    m_next = nullptr;
    if (next) next();
}

} // namespace Orvex::GameCore
