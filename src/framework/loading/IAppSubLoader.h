#pragma once

#include "framework/commands/AbstractCommand.h"

#include "engine/reactive/ReadOnlyReactiveProperty.h"

#include <memory>

namespace Orvex::Modules::Core::Loading {

// A start-up loader that runs beside the others after the waiters.
class IAppSubLoader {
public:
    virtual ~IAppSubLoader() = default;
    // 0..1.
    virtual const engine::ReadOnlyReactiveProperty<float>& LoadingProgress() const = 0;
    // None when there is nothing to do.
    virtual std::shared_ptr<Orvex::Core::Commands::AbstractCommand> GetLoader() = 0;
};

} // namespace Orvex::Modules::Core::Loading
