#include "services/privacy/IpApiService.h"

#include "engine/di/Injector.h"
#include "engine/ui/Device.h"

#include <algorithm>
#include <utility>

namespace Orvex::Core::Privacy {

void IpApiService::Inject(engine::Injector& injector)
{
    injector.Get(m_config);
}

bool IpApiService::HasInternet()
{
    return engine::Device::HasNetworkReachability();
}

void IpApiService::GeoDataRequest(std::function<void(const Privacy::GeoData&)> response)
{
    // A finished lookup cannot be let go inside its own answer; it goes here instead.
    std::erase_if(m_requests, [](const auto& request) { return request->Answered(); });
    // Without a config (the container has logged it) the defaults stand for it.
    static const IpApiConfig defaults;
    m_requests.push_back(std::make_unique<GeoRequest>(m_config ? *m_config : defaults, [this, response = std::move(response)](const Privacy::GeoData& answer) {
        m_geoData = answer;
        if (response) response(m_geoData);
    }));
    m_requests.back()->Request();
}

} // namespace Orvex::Core::Privacy
