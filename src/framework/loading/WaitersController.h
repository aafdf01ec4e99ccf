/*
 * Declares the controller that gathers start-up steps through injection. Inject has to run before
 * the loader is requested, because it supplies both the steps and the factory.
 */
#pragma once

#include "framework/commands/MacroCommandsFactory.h"
#include "framework/loading/IWaiter.h"
#include "framework/loading/IWaitersController.h"

#include "engine/di/Injector.h"

#include <string_view>
#include <vector>

namespace Orvex::Modules::Core::Loading {

// Turns every bound waiter into one sequence, by ascending order, built once and kept.
class WaitersController : public IWaitersController {
public:
    static constexpr std::string_view AUTO_START_WAITERS_ID = "AutoStartWaiters";

    void Inject(engine::Injector& injector);
    std::shared_ptr<Orvex::Core::Commands::AbstractCommand> GetWaitersLoader() override;

    // When true, the sequence is built during injection, not merely on request.
    bool AutoStart = true;
    // Sorted in place when the sequence is built; waiters added after that are not part of it.
    std::vector<IWaiter*> Waiters;

private:
    void Init();
    std::shared_ptr<Orvex::Core::Commands::AbstractCommand> CreateWaitersLoader();

    ::Modules::Core::Modules::Scripts::Commands::MacroCommandsFactory* MacroCommandsFactory = nullptr;
    std::shared_ptr<Orvex::Core::Commands::AbstractCommand> m_waitersLoader;
};

} // namespace Orvex::Modules::Core::Loading
