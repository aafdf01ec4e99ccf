/*
 * Turns the current time into a 32-bit seed, using the system clock when no engine is running.
 */
#include "framework/helpers/ArrayExt.h"

#include "engine/core/Engine.h"

#include <chrono>

namespace Orvex::Core::Utils::ArrayExt {

std::uint32_t ClockSeed()
{
    const auto now = engine::Engine::HasCurrent() ? engine::Engine::Current().WallClock().UtcNow() : std::chrono::system_clock::now();
    const auto ticks = static_cast<std::uint64_t>(now.time_since_epoch().count());
    // Folds the high half into the low one so that both affect the seed: 0x0000000100000002 gives
    // 3.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

} // namespace Orvex::Core::Utils::ArrayExt
