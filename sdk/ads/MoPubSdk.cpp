/*
 * Plays the part of an ad SDK by turning requests and shows into delayed events taken from the
 * scenario. A request goes through Load, which picks the scripted entry and schedules either
 * Loaded or Failed; a show uses up the ready ad and schedules its events. The state of an ad lives
 * in its Unit, found by kind and ad unit, and the delayed calls look it up again when they run.
 * Requests do nothing until the delay started by InitializeSdk has passed.
 */
#include "sdk/ads/MoPubSdk.h"

#include "engine/ui/Device.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace sdk {
namespace {

constexpr const char* NoConnection = "No connection";

// The entry for the n-th request or show: the last one stands for all later ones.
template <class T>
const T& Nth(const std::vector<T>& entries, int index)
{
    // With three entries, index 1 gives the second and index 5 gives min(5, 2) = 2, the last. The
    // list must not be empty: size() - 1 would wrap around and the index would run past the end.
    return entries[std::min<std::size_t>(static_cast<std::size_t>(index), entries.size() - 1)];
}

} // namespace

MoPubSdk::MoPubSdk(AdScenario scenario)
    : m_scenario(std::move(scenario))
{
}

void MoPubSdk::SetScenario(AdScenario scenario)
{
    // The units keep their counters, so after two loads the next one takes the third entry of the
    // new list. Loads already under way finish with the entry they copied.
    m_scenario = std::move(scenario);
}

void MoPubSdk::Record(std::string call)
{
    // The public actions record themselves before any check, so calls that are then ignored count
    // too.
    m_calls.push_back(std::move(call));
}

int MoPubSdk::CountCalls(std::string_view name) const
{
    // This is a prefix match: "Load" counts all three plug-in calls, and adding the opening
    // bracket pins down one name.
    return static_cast<int>(std::count_if(m_calls.begin(), m_calls.end(), [name](const std::string& call) { return call.starts_with(name); }));
}

bool MoPubSdk::Online() const
{
    return m_scenario.online && engine::Device::HasNetworkReachability();
}

void MoPubSdk::InitializeSdk(const SdkConfiguration& configuration)
{
    Record(fmt::format("InitializeSdk({}, {} networks)", configuration.adUnitId, configuration.mediatedNetworks.size()));
    // A repeated call is recorded but keeps the first configuration and does not restart the
    // delay.
    if (m_initializing || m_initialized) return;
    m_configuration = configuration;
    m_initializing = true;
    m_later.After(m_scenario.initializeDelay, [this] {
        // The flags change before the event so that a handler can request ads straight away.
        m_initializing = false;
        m_initialized = true;
        OnSdkInitializedEvent.Raise(m_configuration.adUnitId);
    });
}

void MoPubSdk::LoadBannerPluginsForAdUnits(const std::vector<std::string>& adUnits)
{
    // Only recorded, like the two calls below: Load does not check whether an ad unit was
    // announced here.
    Record(fmt::format("LoadBannerPluginsForAdUnits({})", fmt::join(adUnits, ", ")));
}

void MoPubSdk::LoadInterstitialPluginsForAdUnits(const std::vector<std::string>& adUnits)
{
    Record(fmt::format("LoadInterstitialPluginsForAdUnits({})", fmt::join(adUnits, ", ")));
}

void MoPubSdk::LoadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& adUnits)
{
    Record(fmt::format("LoadRewardedVideoPluginsForAdUnits({})", fmt::join(adUnits, ", ")));
}

void MoPubSdk::GrantConsent()
{
    // Consent is only recorded; the scripted answers do not depend on it.
    Record("GrantConsent()");
}

void MoPubSdk::RevokeConsent()
{
    Record("RevokeConsent()");
}

MoPubSdk::Unit& MoPubSdk::UnitOf(Kind kind, const std::string& adUnit)
{
    // Creates the unit on first use. References into a std::map stay valid when other units are
    // added. The const queries use find instead, since operator[] would insert.
    return m_units[{kind, adUnit}];
}

const AdFormatScript& MoPubSdk::FormatOf(Kind kind) const
{
    switch (kind) {
    case Kind::Rewarded: return m_scenario.rewarded;
    case Kind::Interstitial: return m_scenario.interstitial;
    case Kind::Banner: break;
    }
    return m_scenario.banner;
}

void MoPubSdk::Load(Kind kind, const std::string& adUnit)
{
    Unit& unit = UnitOf(kind, adUnit);
    // A request while one is under way or an ad is ready changes nothing, as with the real SDK.
    if (!m_initialized || unit.loading || unit.ready) return;
    unit.loading = true;
    // The counter moves on at the request, so ignored requests use up no entry. The entry is
    // copied because SetScenario may replace the list before the delay ends.
    const AdLoadScript load = Nth(FormatOf(kind).loads, unit.loads++);
    m_later.After(load.delay, [this, kind, adUnit, load] {
        // Cleared before the outcome is reported, so a failure handler can request again at once.
        UnitOf(kind, adUnit).loading = false;
        // The connection is checked when the delay ends, not at the request, and being offline
        // wins over the scripted result.
        if (!Online()) Failed(kind, adUnit, NoConnection);
        else if (load.error) Failed(kind, adUnit, *load.error);
        else Loaded(kind, adUnit, load);
    });
}

void MoPubSdk::Loaded(Kind kind, const std::string& adUnit, const AdLoadScript& load)
{
    Unit& unit = UnitOf(kind, adUnit);
    // Set before the event so that a handler can show the ad immediately.
    unit.ready = true;
    const int generation = ++unit.generation;
    switch (kind) {
    case Kind::Rewarded: OnRewardedVideoLoadedEvent.Raise(adUnit); break;
    case Kind::Interstitial: OnInterstitialLoadedEvent.Raise(adUnit); break;
    // Banners leave here, so a scripted expire has no effect on them.
    case Kind::Banner: OnAdLoadedEvent.Raise(adUnit, 50.0f); return;
    }
    if (!load.expire) return;
    m_later.After(*load.expire, [this, kind, adUnit, generation] {
        Unit& expiring = UnitOf(kind, adUnit);
        // Suppose an ad of generation 1 expires after 30 s, is shown at 10 s and is replaced at 20
        // s by generation 2. At 30 s the unit is ready, but 2 != 1, so the new ad stays.
        if (!expiring.ready || expiring.generation != generation) return;
        expiring.ready = false;
        if (kind == Kind::Rewarded) OnRewardedVideoExpiredEvent.Raise(adUnit);
        else OnInterstitialExpiredEvent.Raise(adUnit);
    });
}

void MoPubSdk::Failed(Kind kind, const std::string& adUnit, const std::string& error)
{
    switch (kind) {
    case Kind::Rewarded: OnRewardedVideoFailedEvent.Raise(adUnit, error); break;
    case Kind::Interstitial: OnInterstitialFailedEvent.Raise(adUnit, error); break;
    case Kind::Banner: OnAdFailedEvent.Raise(adUnit, error); break;
    }
}

void MoPubSdk::RequestRewardedVideo(const std::string& adUnit)
{
    Record(fmt::format("RequestRewardedVideo({})", adUnit));
    Load(Kind::Rewarded, adUnit);
}

bool MoPubSdk::HasRewardedVideo(const std::string& adUnit) const
{
    const auto found = m_units.find({Kind::Rewarded, adUnit});
    return m_initialized && found != m_units.end() && found->second.ready;
}

void MoPubSdk::ShowRewardedVideo(const std::string& adUnit)
{
    Record(fmt::format("ShowRewardedVideo({})", adUnit));
    Unit& unit = UnitOf(Kind::Rewarded, adUnit);
    // A show without a ready ad uses up no script entry, yet it still reports a failure; the
    // interstitial counterpart stays silent.
    if (!unit.ready) {
        m_later.After(0.0f, [this, adUnit] { OnRewardedVideoFailedToPlayEvent.Raise(adUnit, "No ad to show"); });
        return;
    }
    // The ad is spent even if the script then makes it fail, and a new one can be requested while
    // it plays.
    unit.ready = false;
    PlayRewarded(adUnit, Nth(m_scenario.rewarded.shows, unit.shows++));
}

void MoPubSdk::PlayRewarded(const std::string& adUnit, const AdShowScript& show)
{
    if (show.outcome == AdOutcome::FailToPlay) {
        m_later.After(0.0f, [this, adUnit, error = show.error] { OnRewardedVideoFailedToPlayEvent.Raise(adUnit, error); });
        return;
    }
    m_later.After(0.0f, [this, adUnit] {
        OnRewardedVideoShownEvent.Raise(adUnit);
        OnImpressionTrackedEvent.Raise(adUnit, m_scenario.impressionJson);
    });
    // The delayed calls hold a copy of show, as the reference points into the scenario. With watch
    // 15, rewardDelay 2 and RewardAfterClose, the close comes at 15 s and the reward 2 s later;
    // RewardBeforeClose gives the reward just ahead of the close, and NoReward only closes.
    m_later.After(show.watch, [this, adUnit, show] {
        if (show.outcome == AdOutcome::RewardBeforeClose) OnRewardedVideoReceivedRewardEvent.Raise(adUnit, "coins", 1.0f);
        OnRewardedVideoClosedEvent.Raise(adUnit);
        if (show.outcome != AdOutcome::RewardAfterClose) return;
        m_later.After(show.rewardDelay, [this, adUnit] { OnRewardedVideoReceivedRewardEvent.Raise(adUnit, "coins", 1.0f); });
    });
}

void MoPubSdk::RequestInterstitialAd(const std::string& adUnit)
{
    Record(fmt::format("RequestInterstitialAd({})", adUnit));
    Load(Kind::Interstitial, adUnit);
}

bool MoPubSdk::IsInterstitialReady(const std::string& adUnit) const
{
    const auto found = m_units.find({Kind::Interstitial, adUnit});
    return m_initialized && found != m_units.end() && found->second.ready;
}

void MoPubSdk::ShowInterstitialAd(const std::string& adUnit)
{
    Record(fmt::format("ShowInterstitialAd({})", adUnit));
    Unit& unit = UnitOf(Kind::Interstitial, adUnit);
    if (!unit.ready) return;
    const AdShowScript show = Nth(m_scenario.interstitial.shows, unit.shows++);
    // For interstitials the error text alone decides; the outcome is not looked at.
    if (!show.error.empty()) {
        // Reported while the ad still counts as ready, as the SDK does for a failed show.
        m_later.After(0.0f, [this, adUnit, error = show.error] {
            // Since ready drops only after this event, Load turns away a request made while it is
            // being raised.
            OnInterstitialFailedEvent.Raise(adUnit, error);
            UnitOf(Kind::Interstitial, adUnit).ready = false;
        });
        return;
    }
    unit.ready = false;
    m_later.After(0.0f, [this, adUnit] {
        OnInterstitialShownEvent.Raise(adUnit);
        OnImpressionTrackedEvent.Raise(adUnit, m_scenario.impressionJson);
    });
    m_later.After(show.watch, [this, adUnit] { OnInterstitialDismissedEvent.Raise(adUnit); });
}

void MoPubSdk::RequestBanner(const std::string& adUnit, BannerAdPosition position, int maxWidth, int maxHeight)
{
    Record(fmt::format("RequestBanner({}, {}, {}x{})", adUnit, position == BannerAdPosition::TopCenter ? "TopCenter" : "BottomCenter",
        maxWidth, maxHeight));
    Unit& unit = UnitOf(Kind::Banner, adUnit);
    // A new request replaces the banner shown.
    unit.ready = false;
    // With both flags down, the guard in Load lets the request through; a ready banner would
    // otherwise block its own refresh.
    unit.loading = false;
    Load(Kind::Banner, adUnit);
}

void MoPubSdk::ShowBanner(const std::string& adUnit, bool show)
{
    Record(fmt::format("ShowBanner({}, {})", adUnit, show));
    Unit& unit = UnitOf(Kind::Banner, adUnit);
    // Showing a banner before it has loaded leaves it hidden and is not remembered, so the caller
    // has to show it again after OnAdLoadedEvent.
    unit.visible = show && unit.ready;
}

bool MoPubSdk::IsBannerVisible(const std::string& adUnit) const
{
    const auto found = m_units.find({Kind::Banner, adUnit});
    return found != m_units.end() && found->second.visible;
}

} // namespace sdk
