#include "engine/math/PerlinNoise.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The lattice repeats every 256 cells; fmod keeps far-away coordinates in int range.
int Wrap(float cell) { return (static_cast<int>(std::fmod(cell, 256.0f)) + 256) & 255; }

} // namespace

PerlinNoise::PerlinNoise(std::uint32_t seed)
{
    std::array<std::uint8_t, 256> order{};
    std::iota(order.begin(), order.end(), std::uint8_t{0});
    Random random(seed);
    for (int i = 255; i > 0; --i) std::swap(order[i], order[random.Range(0, i + 1)]);
    for (int i = 0; i < 512; ++i) m_permutation[i] = order[i & 255];
}

float PerlinNoise::Gradient(int hash, float x, float y) const
{
    // Eight gradient directions around the unit square.
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}

float PerlinNoise::Sample(float x, float y) const
{
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    const int cellX = Wrap(floorX);
    const int cellY = Wrap(floorY);
    const float fx = x - floorX;
    const float fy = y - floorY;
    const int a = m_permutation[cellX] + cellY;
    const int b = m_permutation[cellX + 1] + cellY;
    const float u = Fade(fx);
    const float v = Fade(fy);
    const float bottom = Lerp(Gradient(m_permutation[a], fx, fy), Gradient(m_permutation[b], fx - 1.0f, fy), u);
    const float top = Lerp(Gradient(m_permutation[a + 1], fx, fy - 1.0f), Gradient(m_permutation[b + 1], fx - 1.0f, fy - 1.0f), u);
    // The raw value lies in [-1, 1]; most of it near the middle, as authors expect of the noise.
    return std::clamp((Lerp(bottom, top, v) + 1.0f) * 0.5f, 0.0f, 1.0f);
}

} // namespace engine
