#pragma once

namespace Orvex::GameCore {

// The loop's loading state as the game-core module sees it.
class ILoadingState {
public:
    virtual ~ILoadingState() = default;
    // True once the loading state has exited.
    virtual bool IsComplete() const = 0;
};

} // namespace Orvex::GameCore
