#pragma once

#include "engine/core/Event.h"

namespace Orvex::GameCore {

// The loop's screen-done channel: a menu reports that its screen is finished.
class IStateComplete {
public:
    virtual ~IStateComplete() = default;
    virtual engine::Event<>& OnStateCompleteEvent() = 0;
    virtual void OnStateComplete() = 0;
};

} // namespace Orvex::GameCore
