#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

// A tween made of other tweens, intervals and callbacks laid out on one timeline. Tweens added
// to it leave the runner and are driven by it; they start (read their start values) when the
// sequence reaches them. Build it before it first updates: a started sequence takes no more.
// Sequences default to the linear ease, so their intervals keep their length.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of whatever was added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    // At the start, pushing everything else later.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    friend class TweenRunner;
    using Tween::Tween;
};

} // namespace engine
