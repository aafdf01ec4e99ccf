#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/serialization/FieldTable.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Mesh;
class Texture2D;

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(const Color& color);
    friend bool operator==(const Color32&, const Color32&) = default;
};

struct Particle {
    glm::vec3 position{0.0f};
    Color32 startColor;
    float remainingLifetime = 0.0f;
};

// A particle effect as far as game code can see one: it plays, emits its bursts on time (on
// its shape's mesh when it has one), keeps its particles for their lifetime and lets code
// recolour them. It counts its plays so tests can tell an effect went off.
class ParticleSystem final : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = false;
        float startLifetimeMin = 5.0f;
        float startLifetimeMax = 5.0f;
        bool playOnAwake = true;
        int maxParticles = 1000;

        static const FieldTable<MainModule>& Fields();
    };
    struct Burst {
        float time = 0.0f;
        int count = 30;

        static const FieldTable<Burst>& Fields();
    };
    enum class ShapeType { Sphere, Mesh };
    struct ShapeModule {
        bool enabled = false;
        ShapeType type = ShapeType::Sphere;
        float radius = 1.0f;
        std::shared_ptr<const Mesh> mesh;
        bool useMeshColors = false;
        std::shared_ptr<Texture2D> texture;
    };

    MainModule& Main() { return m_main; }
    std::vector<Burst>& Bursts() { return m_bursts; }
    ShapeModule& Shape() { return m_shape; }

    void Play();
    void Stop();
    void Clear();
    // Starts over and runs `seconds` at once, without playing afterwards; Play then goes on from there.
    void Simulate(float seconds);
    bool IsPlaying() const { return m_playing; }
    int PlayCount() const { return m_playCount; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    // Replaces the particles, at most as many as there are now.
    void SetParticles(const std::vector<Particle>& particles);

    // The main module and the bursts are authored; the shape is set by code.
    static const FieldTable<ParticleSystem>& Fields();

protected:
    void Start() override;
    void Update() override;

private:
    void Restart();
    void Advance(float seconds);
    void Emit(int count);

    MainModule m_main;
    std::vector<Burst> m_bursts{Burst{}};
    ShapeModule m_shape;
    std::vector<Particle> m_particles;
    std::vector<bool> m_burstsDone;
    float m_time = 0.0f;
    bool m_playing = false;
    bool m_simulated = false;
    int m_playCount = 0;
};

} // namespace engine
