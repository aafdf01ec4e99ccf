#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAction.h"
#include "engine/tween/TweenCore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// Owns and updates every tween of one engine: fixed-time tweens in the FixedUpdate stage of each
// fixed step, the others in the Update stage, both at StageOrder::Tweens. An engine extension:
// made with the first tween of an engine and gone with the engine.
// Tweens are updated in the order they were made; a tween made during an update first moves in
// the next one. Storage is pooled, so running tweens allocate nothing.
class TweenRunner : public std::enable_shared_from_this<TweenRunner> {
public:
    explicit TweenRunner(Engine& engine);
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The runner of the current engine.
    static TweenRunner& Current();
    static TweenRunner& Of(Engine& engine);

    Tween Create(std::unique_ptr<TweenAction> action, float duration);
    Sequence CreateSequence();

    // These act on tweens that are not inside a sequence and return how many they ended.
    int KillTarget(const Object* target, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int KillId(int id, bool complete = false);
    int KillId(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    // Tweens and sequences alive, a sequence counting once.
    int ActiveCount() const { return m_activeRoots; }

private:
    friend class Tween;
    friend class Sequence;

    struct RootEntry {
        std::uint32_t index;
        std::uint32_t stamp;
    };

    // Keeps released slots from being reused while callbacks may still run in them.
    class BusyScope {
    public:
        explicit BusyScope(TweenRunner& runner);
        ~BusyScope();

    private:
        TweenRunner& m_runner;
    };

    // Marks the root being moved, so callbacks deep inside it can ask it to stop.
    class RootScope {
    public:
        RootScope(TweenRunner& runner, TweenCore& root);
        ~RootScope();

    private:
        TweenRunner& m_runner;
        TweenCore& m_root;
        TweenCore* m_previous;
    };

    TweenCore& Allocate(bool isSequence);
    void Release(TweenCore& tween);
    void FlushReleases();
    std::vector<RootEntry>& RootList(UpdateType type) { return m_roots[static_cast<int>(type)]; }
    bool IsListed(const TweenCore& tween, RootEntry entry) const;

    // Handle support.
    TweenCore* Find(const Tween& handle);
    TweenCore& RootOf(TweenCore& tween);
    // A tween whose timing may still change: alive and not yet inside a sequence.
    TweenCore* Configurable(const Tween& handle, const char* setting);
    void SetUpdateType(TweenCore& tween, UpdateType type);
    void KillRoot(TweenCore& root);
    void CompleteRoot(TweenCore& root);
    void Pause(const Tween& handle, bool paused);

    // Sequence building.
    TweenCore* Buildable(const Sequence& handle);
    TweenCore* Adoptable(const Tween& handle, const TweenCore& sequence);
    void Place(TweenCore& sequence, TweenCore& child, double start);
    void AddCallback(TweenCore& sequence, double start, std::function<void()> callback);
    void Shift(TweenCore& sequence, double seconds);

    // Playback.
    void Update(UpdateType type);
    void Advance(TweenCore& root, double seconds);
    void CompleteNow(TweenCore& root);
    void Goto(TweenCore& tween, double time);
    void ApplyPosition(TweenCore& tween, int loop, double position);
    void DriveChildren(TweenCore& sequence, double to);
    // Moves the first `itemCount` items' tweens, counted in the direction of travel, to `to`.
    void DriveTweens(TweenCore& sequence, double to, bool forward, std::size_t itemCount);
    static bool Passes(double time, double from, double to, bool forward);
    void Rewind(TweenCore& tween);
    double Eased(const TweenCore& tween, double progress) const;
    bool TargetAlive(const TweenCore& tween) const;
    bool Interrupted(const TweenCore& tween) const;
    void Fire(const std::function<void()>& callback);
    void MarkDead(TweenCore& tween);
    void FireKills(TweenCore& tween);

    int EndRoots(const std::function<bool(const TweenCore&)>& match, bool complete);

    Engine& m_engine;
    // Slots sit side by side in fixed blocks, so they never move once made.
    static constexpr std::uint32_t SlotsPerBlock = 256;
    TweenCore& Slot(std::uint32_t index) { return m_blocks[index / SlotsPerBlock][index % SlotsPerBlock]; }
    std::vector<std::unique_ptr<TweenCore[]>> m_blocks;
    std::uint32_t m_slotCount = 0;
    std::vector<std::uint32_t> m_free;
    std::vector<std::uint32_t> m_released;
    std::vector<RootEntry> m_roots[2];
    int m_activeRoots = 0;
    int m_busy = 0;
    TweenCore* m_root = nullptr;
};

} // namespace engine
