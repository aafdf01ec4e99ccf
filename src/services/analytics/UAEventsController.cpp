/*
 * Counts launches, watched ads and finished levels in one saved record, and sends an event when a
 * count reaches a milestone not yet reported. Inject comes first, since the other steps use the
 * pointers it fills. Initialize hooks the ad events and the session_id filler, while Init loads or
 * creates the record, counts the launch, sends the launch events and sets up the check on resume.
 * Ad and level callbacks then change the same record and save it. Dispose takes back the
 * subscriptions and the filler and ends the referrer wait.
 */
#include "services/analytics/UAEventsController.h"

#include "services/analytics/IAnalytics.h"
#include "services/ads/IAds.h"

#include "services/referrer/InstallReffererBridge.h"

#include "framework/storage/IStorage.h"

#include "sdk/attribution/AppsFlyerSdk.h"

#include "engine/core/Engine.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/reactive/Observables.h"

#include <fmt/format.h>

#include <cmath>
#include <span>

namespace Orvex::Core::Analytics {
namespace {

using namespace std::chrono;

struct Clock {
    DateTimeText::TimePoint utc;
    minutes offset;
};

Clock Now()
{
    const engine::WallClock& clock = engine::Engine::Current().WallClock();
    return {floor<seconds>(clock.UtcNow()), clock.LocalOffset()};
}

// Reports every threshold the count has reached and the log has not, lowest first.
template <class Send>
void ReportThresholds(std::span<const int> thresholds, int count, int& logged, Send send)
{
    // The thresholds must ascend, because logged doubles as the mark of what is done. With 1, 3,
    // 5, 10, a count of 5 and logged at 1, this sends 3 and then 5 and leaves logged at 5; were 5
    // listed before 3, the 3 would be skipped.
    for (const int threshold : thresholds) {
        if (logged >= threshold || count < threshold) continue;
        logged = threshold;
        send(threshold);
    }
}

bool Observe(const engine::Observable<bool>& answer)
{
    // The answer has to arrive while Subscribe runs, since the handler writes to a local variable.
    // An observable that gives no value by then reads as false.
    bool result = false;
    answer.Subscribe([&result](bool value) { result = value; });
    return result;
}

} // namespace

UAEventsController::UAEventsController()
    : m_data(std::make_shared<AnalyticsData>())
{
    AnalyticsData::RegisterType();
}

UAEventsController::~UAEventsController()
{
    // The referrer wait and the pause relay both hold callbacks that capture this, so they have to
    // end before the object does.
    StopReferrerWait();
    ApplicationPauseRelay::Destroy(m_pauseRelay);
}

void UAEventsController::Inject(engine::Injector& injector)
{
    injector.Get(m_storage);
    injector.Get(m_analytics);
    injector.GetOptional(m_ads);
    injector.GetOptional(m_appsFlyer);
}

void UAEventsController::SetPersistence(std::shared_ptr<Orvex::Storage::Record> record)
{
    auto data = std::dynamic_pointer_cast<AnalyticsData>(std::move(record));
    if (!data) {
        engine::Log::Error("UAEventsController: a record that is not AnalyticsData was refused");
        return;
    }
    m_data = std::move(data);
}

void UAEventsController::Initialize()
{
    engine::Log::Info("Initialize UAEvent");
    if (m_ads) {
        const auto subscribe = [this](engine::Event<>& event, void (UAEventsController::*handler)()) {
            // The event's address is kept beside the id, because Dispose has to remove each
            // handler from the very event that issued its id.
            m_adSubscriptions.emplace_back(&event, event.Add([this, handler] { (this->*handler)(); }));
        };
        subscribe(m_ads->EventRewardedVideoAdRewarded(), &UAEventsController::OnWatchedAd);
        subscribe(m_ads->EventRewardedVideoAdClicked(), &UAEventsController::OnAdClick);
        subscribe(m_ads->EventInterstitialAdClicked(), &UAEventsController::OnAdClick);
        subscribe(m_ads->EventInterstitialAdClosed(), &UAEventsController::OnWatchedAd);
        subscribe(m_ads->EventBannerAdClicked(), &UAEventsController::OnAdClick);
    }
    if (m_analytics) {
        m_filler = m_analytics->ParametersFiller().Add([this](AnalyticsParameters& defaults) {
            // The record is looked up on each call, so events carry the current count even after
            // SetPersistence or Init has put another record in m_data.
            defaults.Set("session_id", std::int32_t{m_data->m_sessionsCount});
        });
        m_fillerAdded = true;
    }
}

void UAEventsController::Dispose()
{
    // Clearing the flag afterwards keeps a second Dispose from removing the filler again.
    if (m_fillerAdded && m_analytics) m_analytics->ParametersFiller().Remove(m_filler);
    m_fillerAdded = false;
    for (auto& [event, id] : m_adSubscriptions) event->Remove(id);
    m_adSubscriptions.clear();
    StopReferrerWait();
    ApplicationPauseRelay::Destroy(m_pauseRelay);
}

void UAEventsController::Init()
{
    bool recovered = false;
    if (!Observe(m_storage->HasProperty(SavePath))) {
        // On a first run the launch dates are saved before any event is sent.
        StartNewRecord();
        Save();
    } else if (!Observe(m_storage->Load(*this, SavePath))) {
        // The storage has kept the unreadable text aside. Counting from a record with no dates
        // would report a day-one return at once; starting over with real dates does not, and
        // the install it already reported is not reported again.
        m_data = std::make_shared<AnalyticsData>();
        StartNewRecord();
        recovered = true;
    }

    // The launch is counted before the thresholds are checked, so the first run already reports
    // session 1.
    ++m_data->m_sessionsCount;
    if (m_data->m_sessionsCount == 1 && !recovered) {
        // The two install events override the UA mask that Send uses by default: this one goes out
        // as Default, the referrer one as Amplitude.
        Send("bi_install", AnalyticsType::Default, {{"appsflyer_device_id", DeviceId()}});
        ReportInstallReferrer();
    }

    ReportThresholds(m_sessionsForLog, m_data->m_sessionsCount, m_data->m_loggedSession,
        [this](int n) { Send(fmt::format("sessions_start_{}", n)); });

    const Clock now = Now();
    const DateTimeText::Moment current{now.utc, now.offset};
    const auto lastLaunch = DateTimeText::Parse(m_data->m_lastLaunch);
    // The whole local date: a launch on the same day of a later year is a new day too.
    if (!lastLaunch || lastLaunch->LocalDate() != current.LocalDate()) {
        m_data->m_lastLaunch = DateTimeText::Format(current);
        Send("day_1_session");
    }

    CheckDayOneRetention();
    Save();

    // The relay is made only once, even if Init runs again. Checking on resume lets an app kept
    // open in the background past the first 24 hours report the return without a new launch.
    if (!m_pauseRelay) m_pauseRelay = ApplicationPauseRelay::Create([this](bool paused) {
        if (!paused) CheckDayOneRetention();
    });
}

void UAEventsController::StartNewRecord()
{
    const Clock now = Now();
    m_data->m_firstLaunch = DateTimeText::FormatUtc(now.utc);
    // The last launch is set one day back so that Init sees a new day in this same run: a first
    // launch on 10 May stores 9 May, and day_1_session goes out at once.
    m_data->m_lastLaunch = DateTimeText::Format({now.utc - days(1), now.offset});
}

void UAEventsController::ReportInstallReferrer()
{
    // A request that fails at once has been logged by the bridge; nothing is sent.
    auto details = Referrer::InstallReffererBridge::GetAttributionDetails();
    if (details->IsFaulted()) return;
    const auto send = [this, details] {
        Send("bi_install_aso", AnalyticsType::Amplitude, {{"appsflyer_device_id", DeviceId()}, {"store_ad_json", details->Result()}});
    };
    if (details->IsCompleted()) {
        send();
        return;
    }
    // The referrer may never answer: the wait has no end but the controller's.
    m_referrerWait = engine::Observables::EveryUpdate().Subscribe([this, details, send](std::int64_t) {
        // Runs on every update until the request completes; stopping the wait before sending keeps
        // the event to a single one.
        if (!details->IsCompleted()) return;
        // Disposing may drop this handler, so what it needs is taken first.
        const auto sendNow = send;
        StopReferrerWait();
        sendNow();
    });
}

void UAEventsController::StopReferrerWait()
{
    // The member is emptied before Dispose runs, so a repeated call, or one made from within
    // Dispose, finds nothing left to end.
    if (auto wait = std::exchange(m_referrerWait, nullptr)) wait->Dispose();
}

std::string UAEventsController::DeviceId() const
{
    // Without the attribution SDK the id is empty, and the install events still go out with the
    // key present.
    return m_appsFlyer ? m_appsFlyer->GetAppsFlyerId() : std::string();
}

void UAEventsController::CheckDayOneRetention()
{
    if (m_data->m_wasDay1Retention) return;
    const auto firstLaunch = DateTimeText::Parse(m_data->m_firstLaunch);
    if (!firstLaunch) return;
    // Both times are UTC, so a change of time zone does not shift the 24 hours. 86,399 seconds
    // round down to 23 hours and wait; 86,400 give 24 and report.
    const auto elapsed = (Now().utc - firstLaunch->utc).count();
    const auto hours = static_cast<long long>(std::floor(static_cast<float>(elapsed) / 3600.0f));
    if (hours < 24) return;
    // The flag is set before the event and saved right after it, so later launches and resumes
    // return at the first line.
    m_data->m_wasDay1Retention = true;
    Send("day_1_retention");
    Save();
}

void UAEventsController::OnWatchedAd()
{
    ++m_data->m_watchedAdsCount;
    ReportThresholds(m_watchAdsForLog, m_data->m_watchedAdsCount, m_data->m_loggedWatchedAds,
        [this](int n) { Send(fmt::format("ad_performed_inter_{}", n)); });
    Save();
}

void UAEventsController::OnAdClick()
{
    const auto firstLaunch = DateTimeText::Parse(m_data->m_firstLaunch);
    if (firstLaunch && Now().utc < firstLaunch->utc + days(m_logSessionsDays)) Save();
}

void UAEventsController::OnLevelComplete(int levelNumber)
{
    // The level number itself serves as the count. If level 7 is the first one reported here,
    // levels 1, 3 and 7 are all sent; finishing level 2 afterwards sends nothing.
    ReportThresholds(m_setsForLog, levelNumber, m_data->m_loggedSet, [this](int n) { Send(fmt::format("level_{}_finished", n)); });
    Save();
}

void UAEventsController::Send(std::string_view eventName, AnalyticsType mask, const AnalyticsParameters& parameters)
{
    m_analytics->CustomEvent(eventName, parameters, mask, false);
}

void UAEventsController::Save()
{
    m_storage->Save(*this, SavePath);
}

} // namespace Orvex::Core::Analytics
