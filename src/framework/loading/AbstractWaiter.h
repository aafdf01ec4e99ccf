#pragma once

#include "framework/commands/ActionCommand.h"
#include "framework/loading/IWaiter.h"

#include "engine/core/Routine.h"
#include "engine/di/Injector.h"
#include "engine/reactive/Disposable.h"

#include <functional>

namespace Orvex::Modules::Core::Loading {

// A start-up step that completes by calling Complete. It is noticed once per frame, so a step
// always takes at least one frame. Meant to run once: a second run reports the first result.
class AbstractWaiter : public IWaiter {
public:
    ~AbstractWaiter() override;

    virtual void Inject(engine::Injector& injector);

    std::shared_ptr<Orvex::Core::Commands::AbstractCommand> GetWaiter() override;

protected:
    // The step's own work.
    virtual void Execute() = 0;
    void Complete(bool result);

private:
    void Execute(std::function<void(bool)> callback);
    engine::Routine WaitResult();

    Orvex::Core::Commands::custom::ActionCommand::Factory* m_commandFactory = nullptr;
    std::function<void(bool)> m_completedCallback;
    bool m_completed = false;
    bool m_result = false;
    engine::Subscription m_waitResult;
};

} // namespace Orvex::Modules::Core::Loading
