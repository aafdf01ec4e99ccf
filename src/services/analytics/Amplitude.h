#pragma once

#include "services/analytics/AnalyticsParameters.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CustomPlugins::AdsAndAnalytics::OrvexAds::Scripts {

// The bridge to the Amplitude-style client's native plug-in: every call names the client by
// its instance name. Where the plug-in is not loaded the calls only write their log lines.
class Amplitude {
public:
    using TrackingOptions = std::vector<std::pair<std::string, bool>>;

    // The default client, the same as getInstance with no name.
    static Amplitude& Instance() { return getInstance(); }
    // A null or empty name is the default client; each other name its own.
    static Amplitude& getInstance(std::optional<std::string> instanceName = std::nullopt);

    void init(std::string_view url, std::string_view apiKey);
    void setTrackingOptions(const TrackingOptions& trackingOptions);
    void logEvent(std::string_view evt, const Orvex::Core::Analytics::AnalyticsParameters& properties);
    void trackSessionEvents(bool enabled);
    void Log(std::string_view message) const;

    bool logging = false;

private:
    explicit Amplitude(std::optional<std::string> instanceName);
    // The name the plug-in is given: the one asked for, unchanged.
    std::string_view PluginName() const;

    std::optional<std::string> m_instanceName;

    static inline std::mutex instanceLock;
    static inline std::unique_ptr<std::map<std::string, std::unique_ptr<Amplitude>, std::less<>>> instances;
};

} // namespace CustomPlugins::AdsAndAnalytics::OrvexAds::Scripts
