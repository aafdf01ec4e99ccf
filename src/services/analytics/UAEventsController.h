#pragma once

#include "services/analytics/AnalyticsData.h"
#include "services/analytics/AnalyticsType.h"
#include "services/analytics/ApplicationPauseRelay.h"
#include "services/analytics/ILevelCompleteListener.h"
#include "services/analytics/ParametersFiller.h"

#include "framework/storage/IPersistence.h"

#include "engine/core/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/reactive/Disposable.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Injector;
}

namespace sdk {
class AppsFlyerSdk;
}

namespace Orvex::Storage {
class IStorage;
}

namespace Orvex::Core::Ads {
class IAds;
}

namespace Orvex::Core::Analytics {

class IAnalytics;

// The milestones user-acquisition campaigns optimise for: the install, the 1st, 3rd, 5th and
// 10th launch, the first launch of each day, the return a day after the first launch, the 10th,
// 30th, 50th and 100th watched ad and levels 1, 3, 7, 14, 30 and 60. Each threshold is reported
// once per installation; the counters are kept under "AnalyticsData".
class UAEventsController : public Orvex::Storage::IPersistence,
                           public engine::IInitializable,
                           public engine::IDisposable,
                           public ILevelCompleteListener {
public:
    static constexpr std::string_view SavePath = "AnalyticsData";

    UAEventsController();
    ~UAEventsController() override;

    void Inject(engine::Injector& injector);

    // Subscribes to the ad events and adds the "session_id" filler.
    void Initialize() override;
    void Dispose() override;
    // The launch bookkeeping, once per run.
    void Init();

    void OnLevelComplete(int levelNumber) override;

    const AnalyticsData& Data() const { return *m_data; }

    bool JustCreate() const override { return m_justCreate; }
    void SetJustCreate(bool value) override { m_justCreate = value; }
    std::shared_ptr<Orvex::Storage::Record> Persistence() const override { return m_data; }
    // A record of another type is refused and the current one kept.
    void SetPersistence(std::shared_ptr<Orvex::Storage::Record> record) override;

private:
    void StartNewRecord();
    // "bi_install_aso", once the install referrer has answered.
    void ReportInstallReferrer();
    void StopReferrerWait();
    std::string DeviceId() const;
    void CheckDayOneRetention();
    void OnWatchedAd();
    void OnAdClick();
    void Send(std::string_view eventName, AnalyticsType mask = AnalyticsType::UA, const AnalyticsParameters& parameters = {});
    void Save();

    Orvex::Storage::IStorage* m_storage = nullptr;
    IAnalytics* m_analytics = nullptr;
    Orvex::Core::Ads::IAds* m_ads = nullptr;
    sdk::AppsFlyerSdk* m_appsFlyer = nullptr;

    std::shared_ptr<AnalyticsData> m_data;
    bool m_justCreate = false;
    ParametersFiller::Id m_filler = 0;
    bool m_fillerAdded = false;
    std::vector<std::pair<engine::Event<>*, engine::Event<>::Id>> m_adSubscriptions;
    engine::Ref<ApplicationPauseRelay> m_pauseRelay;
    engine::Subscription m_referrerWait;

    static constexpr std::array m_sessionsForLog{1, 3, 5, 10};
    static constexpr std::array m_setsForLog{1, 3, 7, 14, 30, 60};
    static constexpr std::array m_watchAdsForLog{10, 30, 50, 100};
    static constexpr int m_logSessionsDays = 7;
};

} // namespace Orvex::Core::Analytics
