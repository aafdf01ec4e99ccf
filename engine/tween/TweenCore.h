#pragma once

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAction.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr std::uint32_t NoTween = std::numeric_limits<std::uint32_t>::max();

// A callback (tween is NoTween) or a nested tween placed on a sequence's timeline.
struct SequenceItem {
    double start = 0.0;
    std::uint32_t tween = NoTween;
    std::function<void()> callback;
};

// The runner's storage for one tween or sequence. Slots are reused; a slot's generation moves
// on when its tween ends, so handles to the old tween read as inactive.
struct alignas(64) TweenCore {
    // What every update reads comes first, so it shares the slot's first cache lines.

    // Moves on whenever the tween leaves its runner list, so stale list entries are known.
    std::uint32_t listStamp = 0;
    bool alive = false;
    bool isSequence = false;
    bool paused = false;
    bool ignoreTimeScale = false;
    bool watchesTarget = false;
    bool started = false;
    bool completed = false;
    bool updating = false;
    bool completing = false;
    bool completeRequested = false;
    bool useCurve = false;
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    int loops = 1;
    int loop = 0; // the loop being played
    float overshoot = DefaultOvershoot;
    float period = 0.0f;
    ObjectId targetId;
    double time = 0.0; // on the tween's own clock, delay included
    double delay = 0.0;
    double duration = 0.0; // one loop
    double cursor = -std::numeric_limits<double>::infinity(); // a sequence's last position in its loop
    std::unique_ptr<TweenAction> action; // a single tween's work
    std::function<void()> onUpdate;

    // Identity, settings and callbacks read now and then.
    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    std::uint32_t parent = NoTween;
    UpdateType updateType = UpdateType::Normal;
    bool hasIntId = false;
    int intId = 0;
    bool hasStringId = false;
    std::string stringId;
    const void* target = nullptr;
    AnimationCurve curve;
    std::function<void()> onStart;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::vector<SequenceItem> items; // a sequence's timeline, by start time
    double lastItemStart = 0.0;

    bool IsRoot() const { return parent == NoTween; }
    // Delay plus every loop; only asked of tweens with a finite loop count.
    double Span() const { return delay + duration * loops; }
};

} // namespace engine
