#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The game's random numbers: xoshiro128** with a four-word state that can be read back and
// restored, so a run can be replayed from any point.
class Random {
public:
    using State = std::array<std::uint32_t, 4>;

    Random() { InitState(0); }
    explicit Random(std::uint32_t seed) { InitState(seed); }

    void InitState(std::uint32_t seed);
    const State& GetState() const { return m_state; }
    void SetState(const State& state);

    std::uint32_t NextUInt();
    // A value in [min, max); min when max <= min.
    int Range(int min, int max);
    // A value in [min, max], both ends included.
    float Range(float min, float max);
    // A value in [0, 1], both ends included.
    float Value();

private:
    State m_state{};
};

} // namespace engine
