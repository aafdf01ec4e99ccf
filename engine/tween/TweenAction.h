#pragma once

namespace engine {

// What a single tween does to its target: it reads where it starts once, when the tween
// starts, and is then told each update how far along the eased curve it is.
class TweenAction {
public:
    virtual ~TweenAction() = default;

    virtual void Start() = 0;
    // `eased` is the eased progress of the current loop (it may leave 0..1 for overshooting
    // eases); `loopsDone` counts the loops already played when loops are incremental, else 0.
    virtual void Apply(float eased, int loopsDone) = 0;
};

} // namespace engine
