/*
 * Runs an effect from a clock, a list of bursts and a list of live particles. Update passes the
 * frame time to Advance, which ages the particles, fires due bursts through Emit and then ends or
 * loops the run. Play and Simulate call the same Advance themselves, with zero or a chosen number
 * of seconds. m_burstsDone runs parallel to the bursts and lets each fire once until Restart
 * clears it.
 */
#include "engine/rendering/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color32 Color32::From(const Color& color)
{
    // Clamping first keeps the rounded value within 0..255, so the cast cannot wrap. 0.5 becomes
    // 127.5, which rounds to 128.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void ParticleSystem::Start()
{
    // An effect that code already played before Start is not played a second time.
    if (m_main.playOnAwake && m_playCount == 0) Play();
}

void ParticleSystem::Play()
{
    // After Simulate the effect plays on from where the simulation left it, recoloured particles included.
    if (!m_playing && !m_simulated) Restart();
    m_simulated = false;
    m_playing = true;
    ++m_playCount;
    // Zero seconds age nothing, but bursts due at time 0 go off within this call instead of at the
    // next Update.
    Advance(0.0f);
}

void ParticleSystem::Stop()
{
    m_playing = false;
}

void ParticleSystem::Clear()
{
    m_particles.clear();
}

void ParticleSystem::Simulate(float seconds)
{
    m_particles.clear();
    Restart();
    m_playing = false;
    // Negative seconds count as zero, which still fires the bursts due at time 0.
    Advance(std::max(seconds, 0.0f));
    // Makes the next Play skip Restart, which would rewind the clock and fire the bursts again.
    m_simulated = true;
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles)
{
    // With 4 particles alive, a list of 10 overwrites those 4 and drops the rest; a list of 2
    // overwrites the first 2 and leaves the others alone.
    const std::size_t count = std::min(particles.size(), m_particles.size());
    std::copy_n(particles.begin(), count, m_particles.begin());
}

void ParticleSystem::Update()
{
    if (m_playing || !m_particles.empty()) Advance(Engine::Current().Time().DeltaTime());
}

void ParticleSystem::Advance(float seconds)
{
    // Ageing comes before emitting, so particles born in this step keep their full lifetime
    // however long the step is.
    for (Particle& particle : m_particles) particle.remainingLifetime -= seconds;
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
    m_time += seconds;
    // Callers can change the list through Bursts(), so the flags are fitted to it before indexing;
    // added slots count as not yet fired.
    m_burstsDone.resize(m_bursts.size(), false);
    for (std::size_t i = 0; i < m_bursts.size(); ++i) {
        // A burst at time 1 fires in the first step that brings the clock to 1 or beyond, so a
        // long step skips none.
        if (m_burstsDone[i] || m_bursts[i].time > m_time) continue;
        m_burstsDone[i] = true;
        Emit(m_bursts[i].count);
    }
    if (m_time < m_main.duration) return;
    // Looping drops the overshoot: with a duration of 5, a clock at 5.1 goes back to 0, and bursts
    // at time 0 fire in the next Advance.
    if (m_main.loop) Restart();
    else m_playing = false;
}

void ParticleSystem::Restart()
{
    m_time = 0.0f;
    m_burstsDone.assign(m_bursts.size(), false);
}

void ParticleSystem::Emit(int count)
{
    Random& random = Engine::Current().Random();
    const Transform& transform = GetTransform();
    // The limit is tested before each particle: with 990 alive, a limit of 1000 and a burst of 30,
    // 10 are emitted.
    for (int i = 0; i < count && ParticleCount() < m_main.maxParticles; ++i) {
        Particle particle;
        // A mesh without vertices has none to pick from; then, as for other shapes, particles
        // start at the object's origin.
        const bool onMesh = m_shape.enabled && m_shape.type == ShapeType::Mesh && m_shape.mesh && m_shape.mesh->VertexCount() > 0;
        glm::vec3 local(0.0f);
        if (onMesh) {
            const auto& vertices = m_shape.mesh->Vertices();
            local = vertices[static_cast<std::size_t>(random.Range(0, static_cast<int>(vertices.size())))];
        }
        // Stored in world space, so a particle stays put when the object moves later.
        particle.position = transform.TransformPoint(local);
        particle.remainingLifetime = random.Range(m_main.startLifetimeMin, m_main.startLifetimeMax);
        m_particles.push_back(particle);
    }
}

const FieldTable<ParticleSystem::MainModule>& ParticleSystem::MainModule::Fields()
{
    static const auto table = FieldTable<MainModule>{}
                                  .Add("duration", &MainModule::duration)
                                  .Add("loop", &MainModule::loop)
                                  .Add("startLifetimeMin", &MainModule::startLifetimeMin)
                                  .Add("startLifetimeMax", &MainModule::startLifetimeMax)
                                  .Add("playOnAwake", &MainModule::playOnAwake)
                                  .Add("maxParticles", &MainModule::maxParticles);
    return table;
}

const FieldTable<ParticleSystem::Burst>& ParticleSystem::Burst::Fields()
{
    static const auto table = FieldTable<Burst>{}.Add("time", &Burst::time).Add("count", &Burst::count);
    return table;
}

const FieldTable<ParticleSystem>& ParticleSystem::Fields()
{
    static const auto table = FieldTable<ParticleSystem>{}.Add("m_Main", &ParticleSystem::m_main).Add("m_Bursts", &ParticleSystem::m_bursts);
    return table;
}

} // namespace engine
