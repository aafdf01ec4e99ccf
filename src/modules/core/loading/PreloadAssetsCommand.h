#pragma once

#include "framework/commands/AbstractCommand.h"

#include "engine/core/Event.h"
#include "engine/di/Factory.h"

namespace engine {
class Injector;
}

namespace Orvex::Core::Assets {
class AssetsProvider;
}

namespace Orvex::Modules::Core::Loading {

// Loads every asset labelled for preloading; completes with failure when one of them fails.
class PreloadAssetsCommand : public Orvex::Core::Commands::AbstractCommand {
public:
    class Factory : public engine::Factory<PreloadAssetsCommand> {};

    ~PreloadAssetsCommand() override;

    void Inject(engine::Injector& injector);
    void Execute() override;

private:
    void Finish(bool result);
    void StopListening();

    Orvex::Core::Assets::AssetsProvider* m_assetsProvider = nullptr;
    engine::Event<>::Id m_completedListener = 0;
    engine::Event<>::Id m_failedListener = 0;
};

} // namespace Orvex::Modules::Core::Loading
