#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Engine;

enum class HapticImpact { Light, Heavy };

// The phone's vibration: nothing vibrates here, each impact asked for is recorded with its frame.
class Haptics {
public:
    struct Impact {
        HapticImpact kind;
        std::int64_t frame;
    };

    explicit Haptics(Engine& engine);
    static Haptics& Current();

    void LightImpact() { Record(HapticImpact::Light); }
    void HeavyImpact() { Record(HapticImpact::Heavy); }
    const std::vector<Impact>& Impacts() const { return m_impacts; }
    int Count(HapticImpact kind) const;

private:
    void Record(HapticImpact kind);

    Engine& m_engine;
    std::vector<Impact> m_impacts;
};

} // namespace engine
