#pragma once

#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Object;
class TweenRunner;
struct AnimationCurve;
struct TweenCore;
struct TweenExtras;

enum class LoopType {
    Restart,     // every loop starts again from the start
    Yoyo,        // every other loop runs backwards
    Incremental, // every loop carries on from where the last one ended (values only)
};

// Which clock moves a tween.
enum class UpdateType {
    Normal, // once per frame, after the behaviours' update
    Fixed,  // once per fixed step, by the fixed step
};

// Handle to a running tween or sequence. It is weak: once the tween has ended (completed or
// killed) every query reads as inactive and every call does nothing, so it is safe to keep.
// Settings return the handle so they chain; set a tween up before it first updates, and
// before it joins a sequence (the sequence drives it from then on).
class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // With complete, ends as Complete() does; otherwise only OnKill runs.
    void Kill(bool complete = false);
    // Jumps to the end, running the callbacks still ahead in order (sequence callbacks,
    // OnStepComplete, OnComplete), then ends the tween. A tween that loops for ever ends with its
    // current loop.
    void Complete();
    void Pause();
    void Play();
    // Time played in the current loop, and the length of one loop, in seconds.
    float Elapsed() const;
    float Duration() const;

    Tween& SetDelay(float seconds);
    // `loops` -1 loops until killed.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease, float overshoot = DefaultOvershoot, float period = 0.0f);
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetUpdateType(UpdateType type);
    // Runs on real time: the time scale neither slows nor stops it (normal updates only).
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& SetId(int id);
    Tween& SetId(std::string id);
    // What kill and complete by target match. A scene object or component is also watched:
    // once it is destroyed the tween stops without touching it again.
    Tween& SetTarget(const Object* target);
    Tween& SetTarget(const void* target);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    // After every loop, the last one included.
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // Whenever the tween ends: after completing, when killed, when its target is destroyed.
    Tween& OnKill(std::function<void()> callback);

private:
    Tween& SetCallback(std::function<void()> TweenExtras::*slot, std::function<void()> callback);

protected:
    friend class TweenRunner;
    Tween(std::weak_ptr<TweenRunner> runner, std::uint32_t index, std::uint32_t generation)
        : m_runner(std::move(runner))
        , m_index(index)
        , m_generation(generation)
    {
    }

    // The live tween, or nullptr; `runner` keeps its runner alive meanwhile.
    TweenCore* Resolve(std::shared_ptr<TweenRunner>& runner) const;

    std::weak_ptr<TweenRunner> m_runner;
    std::uint32_t m_index = 0;
    std::uint32_t m_generation = 0;
};

} // namespace engine
