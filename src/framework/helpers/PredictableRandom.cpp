/*
 * Borrows the engine's shared generator for a while: its state is saved, replaced by a seeded one
 * and later put back.
 */
#include "framework/helpers/PredictableRandom.h"

#include "engine/core/Engine.h"

namespace Orvex::Core::Utils {

// The initialiser saves the state before the body overwrites it. Nested scopes must end innermost
// first, since each restores the state it found.
PredictableRandom::PredictableRandom(int initSeed)
    : m_savedState(engine::Engine::Current().Random().GetState())
{
    // A negative seed wraps around, so -1 seeds with 4294967295.
    engine::Engine::Current().Random().InitState(static_cast<std::uint32_t>(initSeed));
}

void PredictableRandom::Dispose()
{
    if (m_disposed) return;
    m_disposed = true;
    if (engine::Engine::HasCurrent()) engine::Engine::Current().Random().SetState(m_savedState);
}

} // namespace Orvex::Core::Utils
