#include "game/fighters/posing/DummyManager.h"

#include "game/fighters/posing/IKController.h"

namespace Game {

void DummyManager::Init(IKController* controller)
{
    m_controller = controller;
}

void DummyManager::DeInit()
{
    m_controller = nullptr;
}

} // namespace Game
