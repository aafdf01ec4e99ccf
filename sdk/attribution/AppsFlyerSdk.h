#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

class AnalyticsSink;

// The attribution SDK and its ad-revenue connector: they record their start calls, and events go
// to the sink under "appsflyer", every value a text as the SDK takes them.
class AppsFlyerSdk {
public:
    static constexpr std::string_view ServiceName = "appsflyer";
    // The id the SDK gives this installation; a fixed one keeps runs alike.
    static constexpr std::string_view DefaultDeviceId = "1700000000000-1234567890123456789";

    enum class RevenueSource { MoPub };
    using EventValues = std::vector<std::pair<std::string, std::string>>;

    explicit AppsFlyerSdk(AnalyticsSink* sink = nullptr);

    void SetIsDebug(bool debug);
    void InitSdk(const std::string& devKey, const std::string& appId);
    void StartSdk();
    void StartAdRevenue(const std::vector<RevenueSource>& sources);
    void SetAdRevenueDebug(bool debug);

    void SendEvent(std::string_view eventName, const EventValues& eventValues);
    void AnonymizeUser(bool shouldAnonymize);
    const std::string& GetAppsFlyerId() const { return m_deviceId; }
    void SetAppsFlyerId(std::string deviceId) { m_deviceId = std::move(deviceId); }

    bool IsStarted() const { return m_started; }
    bool IsAdRevenueStarted() const { return m_adRevenueStarted; }
    bool IsAnonymized() const { return m_anonymized; }
    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    AnalyticsSink* m_sink;
    std::string m_deviceId{DefaultDeviceId};
    bool m_started = false;
    bool m_adRevenueStarted = false;
    bool m_anonymized = false;
    std::vector<std::string> m_calls;
};

} // namespace sdk
