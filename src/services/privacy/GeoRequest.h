#pragma once

#include "services/privacy/GeoData.h"
#include "services/privacy/IpApiConfig.h"

#include "engine/net/HttpClient.h"

#include <functional>

namespace Orvex::Core::Privacy {

// One geo lookup: up to 1 + RequestTryCount attempts, back to back, then the answer once.
class GeoRequest {
public:
    using Response = std::function<void(const GeoData&)>;

    GeoRequest(const IpApiConfig& config, Response response);
    ~GeoRequest();
    GeoRequest(const GeoRequest&) = delete;
    GeoRequest& operator=(const GeoRequest&) = delete;

    // Starts one attempt.
    void Request();
    bool Answered() const { return m_answered; }

private:
    void OnResult(const engine::HttpResponse& result);
    void Answer();

    const IpApiConfig& m_config;
    GeoData m_geoData;
    Response m_response;
    unsigned m_requestIndex = 0;
    engine::HttpRequestId m_pending = 0;
    bool m_answered = false;
};

} // namespace Orvex::Core::Privacy
