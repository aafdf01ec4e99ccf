#pragma once

#include "framework/loading/AbstractWaiter.h"

namespace Orvex::Core::Analytics {

class UAEventsController;

// Start-up step: the launch bookkeeping of the user-acquisition milestones.
class UAEventsWaiter : public Orvex::Modules::Core::Loading::AbstractWaiter {
public:
    void Inject(engine::Injector& injector) override;
    int Order() const override { return -60; }

protected:
    void Execute() override;

private:
    UAEventsController* m_uaEventsController = nullptr;
};

} // namespace Orvex::Core::Analytics
