#pragma once

#include "engine/core/Event.h"

namespace Orvex::GameCore {

// The loop's level-result channel: a sub-level won or lost, or a replay asked for.
class ILevelResult {
public:
    virtual ~ILevelResult() = default;
    virtual engine::Event<>& OnLevelCompleteEvent() = 0;
    virtual engine::Event<>& OnLevelRestartEvent() = 0;
    virtual engine::Event<>& OnLevelFailEvent() = 0;
    virtual void OnLevelComplete() = 0;
    virtual void OnLevelRestart() = 0;
    virtual void OnLevelFail() = 0;
};

} // namespace Orvex::GameCore
