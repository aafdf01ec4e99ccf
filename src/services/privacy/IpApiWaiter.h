#pragma once

#include "services/privacy/IpApiService.h"
#include "services/startup/ServiceWaiter.h"

namespace Orvex::Core::Privacy {

// The first start-up step: the geo lookup, so the ad SDK knows whether it may start. It always
// succeeds; offline it makes no request and the defaults stand.
class IpApiWaiter : public Services::ServiceWaiter {
public:
    void Inject(engine::Injector& injector) override;
    int Order() const override { return -100; }
    std::string_view StepName() const override { return "geo lookup"; }

protected:
    void Execute() override;

private:
    IpApiService* m_ipApiService = nullptr;
};

} // namespace Orvex::Core::Privacy
