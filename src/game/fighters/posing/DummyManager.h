#pragma once

#include "game/fighters/posing/IKController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Game {

class IKController;

// Drags the pose handles of the player's rig.
class DummyManager : public engine::Behaviour {
public:
    void Init(IKController* controller);
    void DeInit();
    IKController* Controller() const { return m_controller.Get(); }

private:
    engine::Ref<IKController> m_controller;
};

} // namespace Game
