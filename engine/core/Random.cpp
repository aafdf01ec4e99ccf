/*
 * Four state words are filled from one seed, and every number comes from NextUInt, which advances
 * them. The range and float draws only scale that integer, so equal states give equal sequences;
 * an integer draw with an empty range leaves the state untouched.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

// bits must lie in 1 to 31, because 0 would shift by the full width.
std::uint32_t RotateLeft(std::uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

std::uint32_t SplitMix(std::uint32_t& seed)
{
    std::uint32_t z = (seed += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

} // namespace

void Random::InitState(std::uint32_t seed)
{
    for (auto& word : m_state) word = SplitMix(seed);
}

void Random::SetState(const State& state)
{
    m_state = state;
    // The all-zero state is the one state the generator never leaves.
    if (m_state == State{}) InitState(0);
}

std::uint32_t Random::NextUInt()
{
    const std::uint32_t result = RotateLeft(m_state[1] * 5u, 7) * 9u;
    const std::uint32_t shifted = m_state[1] << 9;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= shifted;
    m_state[3] = RotateLeft(m_state[3], 11);
    return result;
}

int Random::Range(int min, int max)
{
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales by the high half of a 64-bit product: a draw of 2147483648 with span 10 gives 5, and
    // the result stays below max.
    return static_cast<int>(min + static_cast<std::int64_t>((NextUInt() * span) >> 32));
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

float Random::Value()
{
    return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0);
}

} // namespace engine
