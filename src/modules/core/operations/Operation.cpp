/*
 * Execute stores a reference to the operation itself, and Finish moves it into a local, so the
 * object outlives OnCompleted even without another owner.
 */
#include "modules/core/operations/Operation.h"

#include "engine/core/Engine.h"

namespace Orvex::Modules::Core {

void Operation::Execute()
{
    auto self = std::static_pointer_cast<Operation>(shared_from_this());
    m_running = self;
    engine::Engine::Current().RunNextFrame([self] { self->Start(); });
}

void Operation::Finish(bool result)
{
    const std::shared_ptr<Operation> keep = std::move(m_running);
    OnCompleted(result);
}

} // namespace Orvex::Modules::Core
