#pragma once

#include <string>
#include <vector>

namespace sdk {

// The attribution SDK and its ad-revenue connector: they take their start calls and record them.
class AppsFlyerSdk {
public:
    enum class RevenueSource { MoPub };

    void SetIsDebug(bool debug);
    void InitSdk(const std::string& devKey, const std::string& appId);
    void StartSdk();
    void StartAdRevenue(const std::vector<RevenueSource>& sources);
    void SetAdRevenueDebug(bool debug);

    bool IsStarted() const { return m_started; }
    bool IsAdRevenueStarted() const { return m_adRevenueStarted; }
    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    bool m_started = false;
    bool m_adRevenueStarted = false;
    std::vector<std::string> m_calls;
};

} // namespace sdk
