#pragma once

#include "services/consent/IdfaController.h"
#include "services/startup/ServiceWaiter.h"

#include "engine/reactive/Disposable.h"

namespace Orvex::Core::Consent {

// Start-up step of the tracking-consent request (iPhone only): done once the request is over.
class IdfaWaiter : public Services::ServiceWaiter {
public:
    ~IdfaWaiter() override;

    void Inject(engine::Injector& injector) override;
    int Order() const override { return -90; }
    std::string_view StepName() const override { return "tracking consent"; }

protected:
    void Execute() override;

private:
    IdfaController* m_idfaController = nullptr;
    engine::Subscription m_completed;
    bool m_done = false;
};

} // namespace Orvex::Core::Consent
