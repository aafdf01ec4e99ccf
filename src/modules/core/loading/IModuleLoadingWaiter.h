#pragma once

namespace Orvex::Modules::Core::Loading {

// A module that keeps the start-up loading screen up while it gets ready.
class IModuleLoadingWaiter {
public:
    virtual ~IModuleLoadingWaiter() = default;
    virtual bool NeedWaitLoadingScreen() = 0;
};

} // namespace Orvex::Modules::Core::Loading
