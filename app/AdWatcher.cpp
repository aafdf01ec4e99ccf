/*
 * Subscribes once, in the constructor, to the start-up steps, the ad SDK and the ad service, and
 * turns their events into transcript lines. Subscriptions go through On, which stores the matching
 * removal for the destructor to run. The handlers hold this and the removals hold references to
 * the events, so the waiters, the SDK and the ad service must outlive the watcher.
 */
#include "AdWatcher.h"

#include "services/ads/AbstractAdManager.h"
#include "services/ads/IAds.h"
#include "services/startup/ServiceWaiter.h"

#include "framework/loading/IWaiter.h"

#include "sdk/ads/MoPubSdk.h"

#include <fmt/format.h>

namespace app {
namespace {

// A separator is written only when text already stands before it, so two networks read "A (k=1,
// j=2); B ()".
std::string Networks(const sdk::SdkConfiguration& configuration)
{
    std::string listed;
    for (const sdk::MediatedNetwork& network : configuration.mediatedNetworks) {
        std::string pairs;
        for (const auto& [key, value] : network.networkConfiguration) pairs += fmt::format("{}{}={}", pairs.empty() ? "" : ", ", key, value);
        listed += fmt::format("{}{} ({})", listed.empty() ? "" : "; ", network.name, pairs);
    }
    return listed;
}

} // namespace

AdWatcher::AdWatcher(engine::DiContainer& container, sdk::MoPubSdk& sdk, Transcript& transcript)
    : m_transcript(transcript)
    , m_manager(container.TryResolve<Orvex::Core::Ads::AbstractAdManager>())
{
    WatchSteps(container);
    WatchSdk(sdk);
    WatchShows(container);
}

AdWatcher::~AdWatcher()
{
    for (auto& unsubscribe : m_unsubscribe) unsubscribe();
}

// The event is kept by reference for the later removal, so it must be the long-lived event itself.
// The id that Add returns is what removes this handler and no other.
template <class Event, class Handler>
void AdWatcher::On(Event& event, Handler handler)
{
    const auto id = event.Add(std::move(handler));
    m_unsubscribe.push_back([&event, id] { event.Remove(id); });
}

// Read at the moment a line is told, so the text follows the manager's current placement. The
// leading space lets it drop into a sentence: "shop" gives " for 'shop'", while no manager or an
// empty placement adds nothing.
std::string AdWatcher::Placement() const
{
    if (!m_manager || m_manager->Placement().empty()) return "";
    return fmt::format(" for '{}'", m_manager->Placement());
}

void AdWatcher::WatchSteps(engine::DiContainer& container)
{
    for (auto* waiter : container.ResolveAll<Orvex::Modules::Core::Loading::IWaiter>()) {
        // The cast gives null for a waiter of another kind, which is passed over.
        auto* step = dynamic_cast<Orvex::Core::Services::ServiceWaiter*>(waiter);
        if (!step) continue;
        On(step->EventStepEnded(), [this, name = std::string(step->StepName())](bool done) {
            m_transcript.Line(fmt::format("start-up step {}: {}", done ? "done" : "failed", name));
        });
    }
}

void AdWatcher::WatchSdk(sdk::MoPubSdk& sdk)
{
    using Unit = const std::string&;
    On(sdk.OnSdkInitializedEvent, [this, &sdk](Unit) {
        const sdk::SdkConfiguration& configuration = sdk.Configuration();
        m_transcript.Line(fmt::format("ad SDK started with {} networks: {}", configuration.mediatedNetworks.size(), Networks(configuration)));
    });
    On(sdk.OnRewardedVideoLoadedEvent, [this](Unit) { m_transcript.Line("a rewarded video is ready"); });
    On(sdk.OnRewardedVideoFailedEvent, [this](Unit, Unit error) { m_transcript.Line(fmt::format("no rewarded video to be had ({})", error)); });
    On(sdk.OnInterstitialLoadedEvent, [this](Unit) { m_transcript.Line("an interstitial is ready"); });
    On(sdk.OnInterstitialFailedEvent, [this](Unit, Unit error) { m_transcript.Line(fmt::format("no interstitial to be had ({})", error)); });
    On(sdk.OnAdLoadedEvent, [this](Unit, float) { m_transcript.Line("a banner is ready"); });
    On(sdk.OnAdFailedEvent, [this](Unit, Unit error) { m_transcript.Line(fmt::format("no banner to be had ({})", error)); });
}

void AdWatcher::WatchShows(engine::DiContainer& container)
{
    auto* ads = container.TryResolve<Orvex::Core::Ads::IAds>();
    if (!ads) return;
    // The handler keeps the bare pointer, so the text must live as long as the subscription, as
    // string literals do. The format is not a compile-time constant by then, hence fmt::runtime,
    // and a text may hold just one {} because Placement is the single argument.
    const auto say = [this](const char* what) { return [this, what] { m_transcript.Line(fmt::format(fmt::runtime(what), Placement())); }; };
    On(ads->EventRewardedVideoAdRequested(), say("a rewarded video{} is asked for"));
    On(ads->EventRewardedVideoAdStarted(), say("a rewarded video{} plays"));
    On(ads->EventRewardedVideoAdRewarded(), say("the rewarded video{} pays its reward"));
    On(ads->EventRewardedVideoAdClosed(), say("the rewarded video{} is closed"));
    On(ads->EventRewardedVideoAdCanceled(), say("the rewarded video{} ended without a reward"));
    On(ads->EventRewardedVideoAdShowFailed(), say("the rewarded video{} failed to play"));
    On(ads->EventInterstitialAdRequested(), say("an interstitial{} shows"));
    On(ads->EventInterstitialAdClosed(), say("the interstitial{} is dismissed"));
    On(ads->EventInterstitialAdShowFailed(), say("the interstitial{} failed to show"));
}

} // namespace app
