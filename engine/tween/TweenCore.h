#pragma once

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenActionSlot.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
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

// The runner's storage for one tween or sequence: only what a step reads, so records sit close
// together. Slots are reused; a slot's generation moves on when its tween ends, so handles to the
// old tween read as inactive.
struct alignas(64) TweenCore {
    // Moves on whenever the tween leaves its runner list, so stale list entries are known.
    std::uint32_t listStamp = 0;
    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    std::uint32_t parent = NoTween;
    // Flags and small settings are packed, so a step reads one or two cache lines per tween.
    bool alive : 1 = false;
    bool isSequence : 1 = false;
    bool paused : 1 = false;
    bool ignoreTimeScale : 1 = false;
    bool watchesTarget : 1 = false;
    bool started : 1 = false;
    bool completed : 1 = false;
    bool updating : 1 = false;
    bool completing : 1 = false;
    bool completeRequested : 1 = false;
    bool useCurve : 1 = false;
    bool hasOnUpdate : 1 = false;
    LoopType loopType : 3 = LoopType::Restart;
    UpdateType updateType : 2 = UpdateType::Normal;
    Ease ease : 8 = DefaultEase;
    int loops = 1;
    int loop = 0; // the loop being played
    float overshoot = DefaultOvershoot;
    float period = 0.0f;
    ObjectId targetId;
    int timedLoop = 0;
    double time = 0.0; // on the tween's own clock, delay included
    double delay = 0.0;
    double duration = 0.0; // one loop
    // Played times (tolerance included) in [loopFloor, loopCeiling) are surely inside loop
    // `timedLoop`, so most steps find their loop without dividing.
    double loopFloor = std::numeric_limits<double>::infinity();
    double loopCeiling = -std::numeric_limits<double>::infinity();
    TweenActionSlot action; // a single tween's work

    bool IsRoot() const { return parent == NoTween; }
    // Delay plus every loop; only asked of tweens with a finite loop count.
    double Span() const { return delay + duration * loops; }
};
// A small action starts within the second cache line, so stepping one reads two lines.
static_assert(sizeof(TweenCore) <= 192 && offsetof(TweenCore, action) < 128);

// What a tween's steps rarely read: ids, target, curve, callbacks and a sequence's timeline.
// Kept beside the tween's record under the same slot index.
struct TweenExtras {
    bool hasIntId = false;
    int intId = 0;
    bool hasStringId = false;
    std::string stringId;
    const void* target = nullptr;
    AnimationCurve curve;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::vector<SequenceItem> items; // a sequence's timeline, by start time
    double lastItemStart = 0.0;
    double cursor = -std::numeric_limits<double>::infinity(); // a sequence's last position in its loop
};

} // namespace engine
