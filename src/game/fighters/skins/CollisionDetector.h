#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Game {

// Relays every collision of the fighter's body to whoever listens.
class CollisionDetector : public engine::Behaviour {
public:
    engine::Event<const engine::Collision&> EventCollisionEnter;

protected:
    void OnCollisionEnter(const engine::Collision& collision) override { EventCollisionEnter.Raise(collision); }
};

} // namespace Game
