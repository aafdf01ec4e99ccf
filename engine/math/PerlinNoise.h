#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Smooth 2D gradient noise (improved Perlin) in 0..1, repeating every 256 units. The seed picks
// the permutation, so the same seed always gives the same field.
class PerlinNoise {
public:
    explicit PerlinNoise(std::uint32_t seed = 0);

    float Sample(float x, float y) const;

private:
    float Gradient(int hash, float x, float y) const;

    std::array<std::uint8_t, 512> m_permutation{};
};

} // namespace engine
