/*
 * Runs ads through SDK callbacks and coroutines that delay requests. InitializeMoPub() starts the
 * SDK; its initialised event, hooked up in OnInitialize(), sends the consent state and then asks
 * for the first ads, so the handlers must be attached before that event fires. Interstitial and
 * banner requests wait for a gap and a connection, while rewarded videos are requested at once and
 * wait only after a failed load. Banner flags carry state between showing, loading and the loaded
 * event. IsSdkInitialized() guards the requests and shows, and also covers a missing SDK pointer.
 */
#include "services/ads/MoPubAdManager.h"

#include "services/ads/CustomNetworkExtension.h"
#include "services/analytics/IAnalytics.h"
#include "services/privacy/IpApiService.h"

#include "engine/core/BuildInfo.h"
#include "engine/core/Engine.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/serialization/JsonReadContext.h"
#include "engine/storage/IKeyValueStore.h"
#include "engine/ui/Device.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

namespace Orvex::Core::Ads {
namespace {

using Analytics::AnalyticsParameters;
using Analytics::AnalyticsType;

constexpr int BannerMaxWidth = 320;
constexpr int BannerMaxHeight = 50;

double Now()
{
    return engine::Engine::Current().Time().RealtimeSinceStartup();
}

// Decodes one UTF-8 character at text[index], moving index past it; U+FFFD for a broken one.
char32_t NextCodePoint(std::string_view text, std::size_t& index)
{
    // The lead byte is consumed at once, so even a broken character moves index on and the
    // caller's loop ends. For the bytes C3 A9, extra is 1, the lead gives 3, and (3 << 6) | 0x29
    // is U+00E9.
    const auto byte = static_cast<unsigned char>(text[index++]);
    if (byte < 0x80) return byte;
    // The lead byte's range gives the number of bytes that follow; 0x80 to 0xBF can only continue
    // a character, so as a lead it is broken.
    const int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
    // A character cut off by the end of the text is caught here, before the loop could read past
    // it.
    if (extra < 0 || index + extra > text.size()) return U'\uFFFD';
    // The mask keeps the lead's payload bits: 0x1F for one following byte, 0x0F for two, 0x07 for
    // three.
    char32_t code = byte & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[index]);
        // index still points at the offending byte, so it is decoded next as the start of a
        // character of its own.
        if ((next & 0xC0) != 0x80) return U'\uFFFD';
        code = (code << 6) | (next & 0x3F);
        ++index;
    }
    return code;
}

} // namespace

MoPubAdManager::~MoPubAdManager()
{
    // The handlers capture this, so they have to be gone before the object is.
    for (auto& unsubscribe : m_unsubscribe) unsubscribe();
}

void MoPubAdManager::Inject(engine::Injector& injector)
{
    AbstractAdManager::Inject(injector);
    injector.Get(m_sdk);
    injector.Get(m_store);
    injector.Get(m_ipApiService);
}

const MoPubAdConfig* MoPubAdManager::Config() const
{
    // Null when the bound config is of another type; callers test for it and then go without ad
    // units or do not start the SDK.
    return dynamic_cast<const MoPubAdConfig*>(&AdsConfig());
}

bool MoPubAdManager::IsSdkInitialized() const
{
    return m_sdk && m_sdk->IsSdkInitialized();
}

std::string MoPubAdManager::ChooseAdUnit(const std::string& stored, const std::string& configured, bool useTestUnits)
{
    return useTestUnits && !stored.empty() ? stored : configured;
}

// Test units are a developer tool: a release build leaves them stored and unused.
std::string MoPubAdManager::BannerAdUnit() const
{
    const MoPubAdConfig* config = Config();
    // A missing store counts as no test unit and a missing config as an empty unit, so the result
    // may be empty.
    return ChooseAdUnit(m_store ? m_store->GetString(TestBannerKey) : "", config ? config->BannerAdUnit() : "", engine::IsDevelopmentBuild);
}

std::string MoPubAdManager::InterstitialAdUnit() const
{
    const MoPubAdConfig* config = Config();
    return ChooseAdUnit(
        m_store ? m_store->GetString(TestInterstitialKey) : "", config ? config->InterstitialAdUnit() : "", engine::IsDevelopmentBuild);
}

std::string MoPubAdManager::RewardedAdUnit() const
{
    const MoPubAdConfig* config = Config();
    return ChooseAdUnit(m_store ? m_store->GetString(TestRewardKey) : "", config ? config->RewardedAdUnit() : "", engine::IsDevelopmentBuild);
}

int MoPubAdManager::DelayInterstitialMiliseconds() const
{
    // The setting is in seconds: 2.5 becomes 2500, and anything below a millisecond is cut off.
    // InterstitialRequest() divides by 1000 again for its wait.
    return static_cast<int>(std::floor(AdsConfig().AdsInterLoadTimeout() * 1000.0));
}

int MoPubAdManager::DelayBannerMiliseconds() const
{
    return static_cast<int>(std::floor(AdsConfig().AdsBannerLoadTimeout() * 1000.0));
}

std::vector<sdk::MediatedNetwork> MoPubAdManager::MediatedNetworks(const MoPubAdConfig::Keys& keys)
{
    // Builds the adapter's Java class name. The vendor part is not always the network's name:
    // Fyber's class is spelled with FyberAd.
    const auto adapter = [](const char* vendor) { return fmt::format("com.mopub.mobileads.{}AdapterConfiguration", vendor); };
    // The parameter names differ by network (appId, appID, app_id) and are passed on as they
    // stand, so they must not be made uniform.
    return {
        {"AdColony", adapter("AdColony"), {{"appId", keys.AdcolonyAppId.GetKey()}, {"allZoneIds", keys.AdcolonyZoneIds.GetKey()}}},
        {"AppLovin", adapter("AppLovin"), {{"sdk_key", keys.ApplovinSdkKey.GetKey()}}},
        {"Chartboost", adapter("Chartboost"), {{"appId", keys.ChartboostAppId.GetKey()}, {"appSignature", keys.ChartboostAppSignature.GetKey()}}},
        {"Fyber", adapter("FyberAd"), {{"appID", keys.FyberAppId.GetKey()}}},
        {"InMobi", adapter("InMobi"), {{"accountid", keys.InmobiAccountId.GetKey()}}},
        {"IronSource", adapter("IronSource"), {{"applicationKey", keys.IronsourceAppId.GetKey()}}},
        {"Mintegral", adapter("Mintegral"), {{"appId", keys.MintegralAppId.GetKey()}, {"appKey", keys.MintegralAppKey.GetKey()}}},
        {"Pangle", adapter("Pangle"), {{"app_id", keys.PangleAppId.GetKey()}}},
        {"Tapjoy", adapter("Tapjoy"), {{"sdkKey", keys.TapjoySdkKey.GetKey()}}},
        {"EngineAds", adapter("EngineAds"), {{"gameId", keys.EngineAdsGameId.GetKey()}}},
        {"Verizon", adapter("Verizon"), {{"siteId", keys.VerizonSideId.GetKey()}}},
        {"Vungle", adapter("Vungle"), {{"appId", keys.VungleAppId.GetKey()}}},
    };
}

std::string MoPubAdManager::ConvertToUnicodeScring(std::string_view text)
{
    std::string escaped;
    // Enough for plain ASCII, which keeps its length; escapes grow the string further, as a
    // two-byte character becomes six.
    escaped.reserve(text.size());
    const auto escape = [&escaped](char32_t unit) { escaped += fmt::format("\\u{:04x}", static_cast<unsigned>(unit)); };
    for (std::size_t index = 0; index < text.size();) {
        const char32_t code = NextCodePoint(text, index);
        if (code >= 32 && code <= 126) {
            escaped += static_cast<char>(code);
        } else if (code > 0xFFFF) {
            // As a pair of UTF-16 halves, the way the SDK's texts count characters.
            escape(0xD800 + ((code - 0x10000) >> 10));
            escape(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            escape(code);
        }
    }
    return escaped;
}

void MoPubAdManager::InitializeMoPub()
{
    const MoPubAdConfig* config = Config();
    if (!m_sdk || !config) {
        engine::Log::Error("MoPubAdManager: InitializeMoPub(): {} is missing; the ad SDK is not started", m_sdk ? "the MoPubAdConfig" : "the ad SDK");
        return;
    }
    // Without the location service the country is not checked and the start goes ahead. The
    // location is read only at this moment, and returning here leaves the later requests and shows
    // blocked by IsSdkInitialized().
    if (config->IsChineseDisabled() && m_ipApiService && m_ipApiService->GeoData().InCn()) {
        engine::Log::Info("MoPubAdManager: the device is in China; the ad SDK is not started");
        return;
    }
    sdk::SdkConfiguration configuration;
    configuration.adUnitId = RewardedAdUnit();
    configuration.logLevel = sdk::SdkConfiguration::LogLevel::None;
    configuration.allowLegitimateInterest = config->AllowLegitimateInterest();
    configuration.mediatedNetworks = MediatedNetworks(config->GetKeys());
    m_sdk->InitializeSdk(configuration);
    // When the banner is not wanted at start, its plugins are left to the first BannerRequest();
    // the flag keeps them from being loaded twice.
    if (config->EnableBannerOnStart()) {
        m_sdk->LoadBannerPluginsForAdUnits({BannerAdUnit()});
        m_bannerLoadPluginsRequest = true;
    }
    m_sdk->LoadInterstitialPluginsForAdUnits({InterstitialAdUnit()});
    m_sdk->LoadRewardedVideoPluginsForAdUnits({RewardedAdUnit()});
}

void MoPubAdManager::OnInitialize()
{
    if (!m_sdk) return;
    sdk::MoPubSdk& sdk = *m_sdk;
    // Unsubscribed when the manager goes, should the SDK outlive it.
    const auto on = [this](auto& event, auto handler) {
        const auto id = event.Add(std::move(handler));
        // The event is held by reference and the id by value, so the event must still exist when
        // the destructor calls this.
        m_unsubscribe.push_back([&event, id] { event.Remove(id); });
    };
    using Unit = const std::string&;
    // Consent goes out before the first requests are made. LoadBanner() comes to nothing here
    // unless a show has already been asked for.
    on(sdk.OnSdkInitializedEvent, [this](Unit) {
        OnShareAdsDataValueSet(SendStatus());
        LoadBanner();
        LoadInterstitial();
        LoadRewardVideo();
    });
    on(sdk.OnRewardedVideoLoadedEvent, [this](Unit) { RewardedVideoAvailabilityChangedEvent(true); });
    // A failed load is retried after a pause; calling LoadRewardVideo() directly would repeat the
    // request at once for as long as loading fails.
    on(sdk.OnRewardedVideoFailedEvent, [this](Unit, const std::string&) { m_routines.Start([this] { return RewardedRetry(); }); });
    on(sdk.OnRewardedVideoShownEvent, [this](Unit) { RewardedVideoAdOpenedEvent(); });
    on(sdk.OnRewardedVideoClickedEvent, [this](Unit) { RewardedVideoAdClickedEvent(); });
    on(sdk.OnRewardedVideoReceivedRewardEvent, [this](Unit, const std::string&, float) { RewardedVideoAdRewardedEvent(); });
    // The next video is requested as soon as this one closes, which also reports rewarded videos
    // as unavailable until it has loaded.
    on(sdk.OnRewardedVideoClosedEvent, [this](Unit) {
        RewardedVideoAdClosedEvent();
        LoadRewardVideo();
    });
    on(sdk.OnRewardedVideoFailedToPlayEvent, [this](Unit, const std::string& error) {
        RewardedVideoAdShowFailedEvent(ConvertToUnicodeScring(error));
        LoadRewardVideo();
    });
    on(sdk.OnRewardedVideoExpiredEvent, [this](Unit) {
        RewardedVideoAdShowFailedEvent("OnRewardedVideoExpiredEvent");
        LoadRewardVideo();
    });
    on(sdk.OnInterstitialLoadedEvent, [this](Unit) { InterstitialAdReadyEvent(); });
    on(sdk.OnInterstitialFailedEvent, [this](Unit, const std::string& error) {
        // One SDK event covers both kinds of failure: with an interstitial still ready it is taken
        // as a failed show, otherwise as a failed load.
        if (IsInterstitialReady()) {
            InterstitialAdShowFailedEvent(ConvertToUnicodeScring(error));
            return;
        }
        CallEventInterstitialAdShowFailed();
        InterstitialAdLoadFailedEvent();
    });
    on(sdk.OnInterstitialExpiredEvent, [this](Unit) {
        if (IsInterstitialReady()) InterstitialAdShowFailedEvent("OnInterstitialExpiredEvent");
        else InterstitialAdLoadFailedEvent();
    });
    on(sdk.OnInterstitialDismissedEvent, [this](Unit) { InterstitialAdClosedEvent(); });
    on(sdk.OnInterstitialClickedEvent, [this](Unit) { InterstitialAdClickedEvent(); });
    on(sdk.OnAdLoadedEvent, [this](Unit, float) {
        // Passing the flag rather than true keeps a banner hidden when HideBanner() was called
        // while it was loading.
        m_sdk->ShowBanner(BannerAdUnit(), m_isShowRequest);
        // From now on ShowBanner() can bring this banner back without a new request.
        m_isLocalBannerLoad = true;
        BannerAdLoadedEvent();
    });
    on(sdk.OnAdFailedEvent, [this](Unit, const std::string& error) { BannerAdLoadFailedEvent(ConvertToUnicodeScring(error)); });
    on(sdk.OnAdClickedEvent, [this](Unit) { BannerAdClickedEvent(); });
    on(sdk.OnImpressionTrackedEvent, [this](Unit, const std::string& json) { OnImpressionTracked(json); });
    MarkBannerLoaded();
}

bool MoPubAdManager::IsRewardedVideoReady() const
{
    return IsSdkInitialized() && m_sdk->HasRewardedVideo(RewardedAdUnit());
}

bool MoPubAdManager::IsInterstitialReady() const
{
    return IsSdkInitialized() && m_sdk->IsInterstitialReady(InterstitialAdUnit());
}

void MoPubAdManager::ShowRewardedVideo()
{
    if (!IsSdkInitialized()) return;
    AbstractAdManager::ShowRewardedVideo();
    m_sdk->ShowRewardedVideo(RewardedAdUnit());
}

void MoPubAdManager::ShowInterstitial()
{
    if (!IsSdkInitialized()) {
        // The failed show is reported as an event, whereas ShowRewardedVideo() just returns in the
        // same state.
        CallEventInterstitialAdShowFailed();
        return;
    }
    AbstractAdManager::ShowInterstitial();
    m_sdk->ShowInterstitialAd(InterstitialAdUnit());
}

void MoPubAdManager::ShowBanner()
{
    // Repeated calls do nothing until HideBanner() clears the flag.
    if (!IsSdkInitialized() || m_isShowRequest) return;
    // Must be set before LoadBanner(), since BannerRequest() gives up when no show is wanted.
    m_isShowRequest = true;
    if (m_isLocalBannerLoad) m_sdk->ShowBanner(BannerAdUnit(), true);
    else LoadBanner();
}

void MoPubAdManager::HideBanner()
{
    // Cleared even without an SDK. A request already under way is not cancelled; its banner
    // arrives hidden.
    m_isShowRequest = false;
    if (m_sdk) m_sdk->ShowBanner(BannerAdUnit(), false);
}

void MoPubAdManager::OnShareAdsDataValueSet(Analytics::AnalyticsStatus status)
{
    AbstractAdManager::OnShareAdsDataValueSet(status);
    // A choice made before the SDK is ready is not lost: the initialised handler calls this method
    // again with the current status.
    if (!IsSdkInitialized()) return;
    if (IsShareAdsData()) {
        engine::Log::Info("[MOPUB] grand consent");
        m_sdk->GrantConsent();
    } else {
        engine::Log::Info("[MOPUB] revoke consent");
        m_sdk->RevokeConsent();
    }
}

void MoPubAdManager::LoadInterstitial()
{
    m_routines.Start([this] { return InterstitialRequest(); });
}

void MoPubAdManager::LoadBanner()
{
    m_routines.Start([this] { return BannerRequest(); });
}

void MoPubAdManager::LoadRewardVideo()
{
    if (!IsSdkInitialized()) return;
    // Reported as unavailable first; the loaded event turns it back to true.
    RewardedVideoAvailabilityChangedEvent(false);
    m_sdk->RequestRewardedVideo(RewardedAdUnit());
}

engine::Routine MoPubAdManager::WaitRequestGap(std::optional<double> lastRequest, double gapSeconds)
{
    // The first request has nothing to keep a distance from. lastRequest is a copy taken at the
    // call, so a request made during the wait does not lengthen it.
    if (!lastRequest) co_return;
    // The frame clock never runs back, so the wait is never longer than the gap.
    const double elapsed = Now() - *lastRequest;
    const float rest = static_cast<float>(gapSeconds - elapsed);
    // With a gap of 30 s, a last request at 100 and the clock at 112, 12 s have passed and 18
    // remain.
    if (elapsed <= gapSeconds) co_await engine::RealSeconds{rest};
}

engine::Routine MoPubAdManager::WaitForConnection()
{
    while (true) {
        // A reported network ends the wait without a probe; the page is fetched only when the
        // device claims to be offline.
        if (engine::Device::HasNetworkReachability()) co_return;
        const MoPubAdConfig* config = Config();
        // Shared with the probe coroutine, which writes its answer here; it must have done so by
        // the time it ends, because the optional is read below without a test.
        auto online = std::make_shared<std::optional<bool>>();
        std::string probeUrl = config ? config->ConnectivityProbeUrl() : std::string();
        engine::Routine probe = CustomNetworkExtension::CheckInternetConnectionAsync(std::move(probeUrl), online);
        co_await std::move(probe);
        if (**online) co_return;
        // 10000 ms make a pause of 10 s. The loop has no limit, so a request waits for as long as
        // the device stays offline.
        const float pause = static_cast<float>(m_delayMiliseconds) / 1000.0f;
        co_await engine::RealSeconds{pause};
    }
}

engine::Routine MoPubAdManager::InterstitialRequest()
{
    if (!IsSdkInitialized()) {
        CallEventInterstitialAdShowFailed();
        co_return;
    }
    engine::Routine gap = WaitRequestGap(m_lastRequestInterstitialAdTime, DelayInterstitialMiliseconds() / 1000.0);
    co_await std::move(gap);
    engine::Routine connection = WaitForConnection();
    co_await std::move(connection);
    // Stamped after both waits, so the next gap counts from the actual request and not from when
    // it was queued.
    m_lastRequestInterstitialAdTime = Now();
    m_sdk->RequestInterstitialAd(InterstitialAdUnit());
}

engine::Routine MoPubAdManager::BannerRequest()
{
    // Checked only at the start: hiding the banner during the waits below does not stop the
    // request.
    if (!IsSdkInitialized() || !m_isShowRequest) co_return;
    if (!m_bannerLoadPluginsRequest) {
        m_sdk->LoadBannerPluginsForAdUnits({BannerAdUnit()});
        m_bannerLoadPluginsRequest = true;
    }
    engine::Routine gap = WaitRequestGap(m_lastRequestBannerAdTime, DelayBannerMiliseconds() / 1000.0);
    co_await std::move(gap);
    engine::Routine connection = WaitForConnection();
    co_await std::move(connection);
    // Until the loaded event comes, ShowBanner() must not rely on the old banner. Clearing this
    // only after the waits keeps that banner usable in the meantime.
    m_isLocalBannerLoad = false;
    m_lastRequestBannerAdTime = Now();
    // Any position other than Bottom ends up at the top.
    const auto position = AdsConfig().BannerPosition() == BannerPosition::Bottom ? sdk::BannerAdPosition::BottomCenter : sdk::BannerAdPosition::TopCenter;
    m_sdk->RequestBanner(BannerAdUnit(), position, BannerMaxWidth, BannerMaxHeight);
}

engine::Routine MoPubAdManager::RewardedRetry()
{
    // The pause comes before the connection check, so a load that fails while online is held back
    // as well.
    const float pause = static_cast<float>(m_delayMiliseconds) / 1000.0f;
    co_await engine::RealSeconds{pause};
    engine::Routine connection = WaitForConnection();
    co_await std::move(connection);
    LoadRewardVideo();
}

void MoPubAdManager::OnImpressionTracked(const std::string& json)
{
    if (json.empty()) {
        engine::Log::Warning("impressionData.JsonRepresentation is empty! impressionData=[{}]", json);
        return;
    }
    Analytics::IAnalytics* analytics = AnalyticsService();
    // The raw text is sent before it is parsed, so an impression that cannot be read is still
    // counted here.
    if (analytics) analytics->CustomEvent("ad_impression_show_mopub", {{"mopub_json", json}}, AnalyticsType::Amplitude, false);
    const auto document = nlohmann::ordered_json::parse(json, nullptr, false);
    MoPubImpressionData data;
    engine::JsonReadContext context;
    // Valid JSON that is not an object, such as a bare number, is turned away before the field
    // reader sees it.
    if (document.is_discarded() || !document.is_object() || !context.Run([&] { return context.Read(document, data); })) {
        engine::Log::Warning("moPubImpressionData is NULL! impressionData.JsonRepresentation=[{}]", json);
        return;
    }
    // Revenue is reported only from data that was read successfully, so a failed parse cannot send
    // the default of 0.
    if (analytics)
        analytics->CustomEvent("mopub_ad_impression", {{"value", data.publisher_revenue}, {"currency", data.currency}}, AnalyticsType::Firebase, false);
}

std::string MoPubAdManager::MoPubImpressionData::ToString() const
{
    return fmt::format("[MoPubImpressionData id={} adunit_id={} adunit_name={} adunit_format={} adgroup_id={} adgroup_name={} "
                       "adgroup_type={} currency={} country={} app_version={} adgroup_priority={} publisher_revenue={} "
                       "network_name={} network_placement_id={} precision={}]",
        id, adunit_id, adunit_name, adunit_format, adgroup_id, adgroup_name, adgroup_type, currency, country, app_version,
        adgroup_priority, publisher_revenue, network_name, network_placement_id, precision);
}

const engine::FieldTable<MoPubAdManager::MoPubImpressionData>& MoPubAdManager::MoPubImpressionData::Fields()
{
    using Data = MoPubImpressionData;
    // The strings are the property names looked up in the SDK's impression JSON, so renaming a
    // member must leave its string alone.
    static const auto table = engine::FieldTable<Data>{}
                                  .Add("id", &Data::id)
                                  .Add("adunit_id", &Data::adunit_id)
                                  .Add("adunit_name", &Data::adunit_name)
                                  .Add("adunit_format", &Data::adunit_format)
                                  .Add("adgroup_id", &Data::adgroup_id)
                                  .Add("adgroup_name", &Data::adgroup_name)
                                  .Add("adgroup_type", &Data::adgroup_type)
                                  .Add("currency", &Data::currency)
                                  .Add("country", &Data::country)
                                  .Add("app_version", &Data::app_version)
                                  .Add("adgroup_priority", &Data::adgroup_priority)
                                  .Add("publisher_revenue", &Data::publisher_revenue)
                                  .Add("network_name", &Data::network_name)
                                  .Add("network_placement_id", &Data::network_placement_id)
                                  .Add("precision", &Data::precision);
    return table;
}

} // namespace Orvex::Core::Ads
