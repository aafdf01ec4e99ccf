/*
 * Collects the waiters and the command factory by injection, then builds their commands into one
 * sequence, either straight away or on the first request. Later requests get the same command
 * object.
 */
#include "framework/loading/WaitersController.h"

#include "framework/loading/OrderExtension.h"

#include "engine/log/Log.h"

namespace Orvex::Modules::Core::Loading {

using ::Modules::Core::Modules::Scripts::Commands::MacroCommandType;

void WaitersController::Inject(engine::Injector& injector)
{
    bool* autoStart = nullptr;
    // Without a binding for this id, AutoStart keeps its default of true.
    if (injector.GetOptionalId(autoStart, AUTO_START_WAITERS_ID)) AutoStart = *autoStart;
    injector.GetAll(Waiters);
    injector.Get(MacroCommandsFactory);
    // Must come last: with AutoStart on, it builds from the waiters and factory obtained just
    // above.
    Init();
}

void WaitersController::Init()
{
    if (AutoStart) GetWaitersLoader();
}

std::shared_ptr<Orvex::Core::Commands::AbstractCommand> WaitersController::GetWaitersLoader()
{
    if (m_waitersLoader) {
        engine::Log::Info("Return existing waiter");
        return m_waitersLoader;
    }
    m_waitersLoader = CreateWaitersLoader();
    return m_waitersLoader;
}

std::shared_ptr<Orvex::Core::Commands::AbstractCommand> WaitersController::CreateWaitersLoader()
{
    // A null result is not kept, so the next request tries again.
    if (!MacroCommandsFactory) return nullptr;
    auto sequence = MacroCommandsFactory->Create(MacroCommandType::Sequence);
    Orvex::Core::OrderExtension::Sort(Waiters);
    for (IWaiter* waiter : Waiters)
        if (auto command = waiter->GetWaiter()) sequence->Add(std::move(command));
    return sequence;
}

} // namespace Orvex::Modules::Core::Loading
