#pragma once

namespace Orvex::Modules::GameEvent {

// Told when the event mode's menu button is clicked.
class IGameEventClickListener {
public:
    virtual ~IGameEventClickListener() = default;
    virtual void OnGameEventClick() = 0;
};

} // namespace Orvex::Modules::GameEvent
