#pragma once

#include "services/privacy/GeoData.h"
#include "services/privacy/GeoRequest.h"

#include "engine/core/IInjectable.h"

#include <functional>
#include <memory>
#include <vector>

namespace Orvex::Core::Privacy {

// Asks the consent service where the device is; the last answer stands for the rest of the run.
class IpApiService : public engine::IInjectable {
public:
    void Inject(engine::Injector& injector) override;

    const Privacy::GeoData& GeoData() const { return m_geoData; }
    // The operating system reports some network.
    static bool HasInternet();

    // Each call makes a lookup of its own; response (may be empty) gets the answer once.
    void GeoDataRequest(std::function<void(const Privacy::GeoData&)> response);

private:
    IpApiConfig* m_config = nullptr;
    Privacy::GeoData m_geoData;
    std::vector<std::unique_ptr<GeoRequest>> m_requests;
};

} // namespace Orvex::Core::Privacy
