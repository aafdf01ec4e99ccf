#pragma once

#include "engine/core/Event.h"

namespace Orvex::GameCore {

// The loop's return-to-menu channel.
class ILevelExit {
public:
    virtual ~ILevelExit() = default;
    virtual engine::Event<>& OnReturnToMenuEvent() = 0;
    virtual void OnReturnToMenu() = 0;
};

} // namespace Orvex::GameCore
