#pragma once

#include "framework/loading/AbstractWaiter.h"

#include "engine/core/Event.h"

#include <string_view>

namespace Orvex::Core::Services {

// A start-up step of the device services that tells when it ends and how, so the run's
// transcript can say it.
class ServiceWaiter : public Modules::Core::Loading::AbstractWaiter {
public:
    // What the step does, in the player's words ("geo lookup").
    virtual std::string_view StepName() const = 0;
    // Raised with the result when the step completes.
    engine::Event<bool>& EventStepEnded() { return m_stepEnded; }

protected:
    void CompleteStep(bool result)
    {
        Complete(result);
        m_stepEnded.Raise(result);
    }

private:
    engine::Event<bool> m_stepEnded;
};

} // namespace Orvex::Core::Services
