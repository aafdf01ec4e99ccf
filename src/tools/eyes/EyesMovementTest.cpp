/*
 * Binds a movement to a handler, then starts or stops it on command; the binding has to exist
 * before either command runs.
 */
#include "tools/eyes/EyesMovementTest.h"

#include "tools/eyes/BaseEyesMovement.h"
#include "tools/eyes/EyesHandler.h"

namespace Orvex::TechArt::Tools::Eyes {

void EyesMovementTest::Setup(EyesHandler& handler, BaseEyesMovement& movement, const glm::vec3& target)
{
    m_handler = &handler;
    m_movement = &movement;
    m_target = target;
    // Awake() may already have run with both pointers null, so the binding is repeated here.
    Awake();
}

void EyesMovementTest::Awake()
{
    if (m_movement && m_handler) m_movement->Init(*m_handler);
}

void EyesMovementTest::StartCommand()
{
    m_movement->SetTarget(m_target);
    m_movement->StartMovement();
}

void EyesMovementTest::StopCommand() { m_movement->StopMovement(); }

} // namespace Orvex::TechArt::Tools::Eyes
