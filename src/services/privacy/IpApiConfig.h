#pragma once

#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::Core::Privacy {

// Where the geo-IP consent lookup asks, and how patiently.
class IpApiConfig {
public:
    IpApiConfig() = default;
    explicit IpApiConfig(std::string url, int requestTimeout = 3, int requestTryCount = 3)
        : m_url(std::move(url))
        , m_requestTimeout(requestTimeout)
        , m_requestTryCount(requestTryCount)
    {
    }

    // An HTTPS GET of the consent service's root; empty makes every attempt fail without a request.
    const std::string& URL() const { return m_url; }
    // Seconds one attempt may take.
    int RequestTimeout() const { return m_requestTimeout; }
    // Attempts after the first failed one.
    int RequestTryCount() const { return m_requestTryCount; }

    static const engine::FieldTable<IpApiConfig>& Fields();

private:
    std::string m_url;
    int m_requestTimeout = 3;
    int m_requestTryCount = 3;
};

} // namespace Orvex::Core::Privacy
