/*
 * Wraps a start-up step in a command and finds its end by polling. Running the command stores the
 * callback, starts the WaitResult routine and then calls the step's own Execute. Complete only
 * records the outcome, which the routine passes to the callback.
 */
#include "framework/loading/AbstractWaiter.h"

#include "engine/reactive/Observables.h"

namespace Orvex::Modules::Core::Loading {

void AbstractWaiter::Inject(engine::Injector& injector)
{
    injector.Get(m_commandFactory);
}

std::shared_ptr<Orvex::Core::Commands::AbstractCommand> AbstractWaiter::GetWaiter()
{
    if (!m_commandFactory) return nullptr;
    return m_commandFactory->Create([this](std::function<void(bool)> callback) { Execute(std::move(callback)); });
}

void AbstractWaiter::Complete(bool result)
{
    m_result = result;
    m_completed = true;
}

void AbstractWaiter::Execute(std::function<void(bool)> callback)
{
    // Must be stored before the step runs, since the step may call Complete from inside Execute.
    m_completedCallback = std::move(callback);
    m_waitResult = engine::Observables::FromRoutine([this] { return WaitResult(); }).Subscribe([](engine::Unit) {});
    Execute();
}

engine::Routine AbstractWaiter::WaitResult()
{
    while (!m_completed) co_await engine::NextFrame{};
    m_completedCallback(m_result);
}

AbstractWaiter::~AbstractWaiter()
{
    // The poll refers to this waiter; it must not outlive it.
    if (m_waitResult) m_waitResult->Dispose();
}

} // namespace Orvex::Modules::Core::Loading
