/*
 * Turns a weak handle into reads and changes of the live tween's record, found through the runner.
 * Resolve is the usual way in and yields null once the tween is gone, so queries fall back to
 * false or 0 and settings do nothing. Delay, loops and update type go through the runner's
 * Configurable instead, while ease, ids, target and callbacks can be changed on a tween that is
 * still live. Settings return the handle either way, so chains carry on.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace engine {

// The lock is stored in the caller's variable because the returned pointer belongs with the
// runner; keep that variable in scope for as long as the pointer is used.
TweenCore* Tween::Resolve(std::shared_ptr<TweenRunner>& runner) const
{
    runner = m_runner.lock();
    return runner ? runner->Find(*this) : nullptr;
}

bool Tween::IsActive() const
{
    std::shared_ptr<TweenRunner> runner;
    return Resolve(runner) != nullptr;
}

bool Tween::IsPlaying() const
{
    std::shared_ptr<TweenRunner> runner;
    TweenCore* tween = Resolve(runner);
    // The pause state is read from the root, so a tween inside a sequence counts as playing or
    // paused along with its sequence.
    return tween && !runner->RootOf(*tween).paused;
}

void Tween::Kill(bool complete)
{
    if (complete) {
        Complete();
        return;
    }
    std::shared_ptr<TweenRunner> runner;
    TweenCore* tween = Resolve(runner);
    if (!tween) return;
    // Only a root can be ended by itself; a child is left running and a warning is logged.
    if (!tween->IsRoot()) {
        Log::Warning("A tween inside a sequence ends with its sequence; kill the sequence");
        return;
    }
    runner->KillRoot(*tween);
}

void Tween::Complete()
{
    std::shared_ptr<TweenRunner> runner;
    TweenCore* tween = Resolve(runner);
    if (!tween) return;
    if (!tween->IsRoot()) {
        Log::Warning("A tween inside a sequence ends with its sequence; complete the sequence");
        return;
    }
    runner->CompleteRoot(*tween);
}

void Tween::Pause()
{
    if (const auto runner = m_runner.lock()) runner->Pause(*this, true);
}

void Tween::Play()
{
    if (const auto runner = m_runner.lock()) runner->Pause(*this, false);
}

float Tween::Elapsed() const
{
    std::shared_ptr<TweenRunner> runner;
    const TweenCore* tween = Resolve(runner);
    if (!tween) return 0.0f;
    if (tween->completed) return static_cast<float>(tween->duration);
    // Takes off the delay and the finished loops: at time 4.5 with delay 1, duration 2 and loop 1,
    // this gives 1.5. During the delay the result is negative, and the clamp turns it into 0.
    const double inLoop = tween->time - tween->delay - tween->loop * tween->duration;
    return static_cast<float>(std::clamp(inLoop, 0.0, tween->duration));
}

float Tween::Duration() const
{
    std::shared_ptr<TweenRunner> runner;
    const TweenCore* tween = Resolve(runner);
    return tween ? static_cast<float>(tween->duration) : 0.0f;
}

Tween& Tween::SetDelay(float seconds)
{
    if (const auto runner = m_runner.lock())
        if (TweenCore* tween = runner->Configurable(*this, "delay")) tween->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    if (const auto runner = m_runner.lock())
        if (TweenCore* tween = runner->Configurable(*this, "loops")) {
            // Any negative count is stored as -1, looping for ever, and 0 becomes 1, so the tween
            // plays at least once.
            tween->loops = loops < 0 ? -1 : std::max(1, loops);
            tween->loopType = type;
        }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period)
{
    std::shared_ptr<TweenRunner> runner;
    if (TweenCore* tween = Resolve(runner)) {
        tween->ease = ease == Ease::Unset ? DefaultEase : ease;
        tween->overshoot = overshoot;
        tween->period = period;
        // The two SetEase overloads share this flag, so whichever was called last decides the
        // easing.
        tween->useCurve = false;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve)
{
    std::shared_ptr<TweenRunner> runner;
    if (TweenCore* tween = Resolve(runner)) {
        // The keys are copied, so the caller's curve need not outlive this call and later edits to
        // it have no effect here.
        runner->Extras(*tween).curve.keys.assign(curve.keys.begin(), curve.keys.end());
        tween->useCurve = true;
    }
    return *this;
}

Tween& Tween::SetUpdateType(UpdateType type)
{
    if (const auto runner = m_runner.lock())
        if (TweenCore* tween = runner->Configurable(*this, "update type")) runner->SetUpdateType(*tween, type);
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore)
{
    std::shared_ptr<TweenRunner> runner;
    if (TweenCore* tween = Resolve(runner)) tween->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetId(int id)
{
    std::shared_ptr<TweenRunner> runner;
    if (TweenCore* tween = Resolve(runner)) {
        TweenExtras& extras = runner->Extras(*tween);
        extras.intId = id;
        // The flag tells an id of 0 apart from no id at all. The string id has its own field and
        // flag, so a tween can carry both.
        extras.hasIntId = true;
    }
    return *this;
}

Tween& Tween::SetId(std::string id)
{
    std::shared_ptr<TweenRunner> runner;
    if (TweenCore* tween = Resolve(runner)) {
        TweenExtras& extras = runner->Extras(*tween);
        extras.stringId = std::move(id);
        extras.hasStringId = true;
    }
    return *this;
}

Tween& Tween::SetTarget(const Object* target)
{
    std::shared_ptr<TweenRunner> runner;
    if (TweenCore* tween = Resolve(runner)) {
        // The pointer is what gets matched by target, while the id is recorded for watching the
        // object. Passing null clears the target and stops the watching.
        runner->Extras(*tween).target = target;
        tween->watchesTarget = target != nullptr;
        tween->targetId = target ? target->Id() : ObjectId{};
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target)
{
    std::shared_ptr<TweenRunner> runner;
    if (TweenCore* tween = Resolve(runner)) {
        runner->Extras(*tween).target = target;
        // A plain pointer has no object id to watch, so this also ends the watching begun by an
        // earlier call with an Object.
        tween->watchesTarget = false;
    }
    return *this;
}

// The member pointer names which callback to replace, which lets the five setters below share this
// code. An empty function clears the slot. The flag is worked out from onUpdate whichever slot was
// set, so it stays correct after each call.
Tween& Tween::SetCallback(std::function<void()> TweenExtras::*slot, std::function<void()> callback)
{
    std::shared_ptr<TweenRunner> runner;
    if (TweenCore* tween = Resolve(runner)) {
        TweenExtras& extras = runner->Extras(*tween);
        extras.*slot = std::move(callback);
        // Steps look at the flag, not the callback, so they stay on the tween's own record.
        tween->hasOnUpdate = static_cast<bool>(extras.onUpdate);
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback)
{
    return SetCallback(&TweenExtras::onStart, std::move(callback));
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    return SetCallback(&TweenExtras::onUpdate, std::move(callback));
}

Tween& Tween::OnStepComplete(std::function<void()> callback)
{
    return SetCallback(&TweenExtras::onStepComplete, std::move(callback));
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    return SetCallback(&TweenExtras::onComplete, std::move(callback));
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    return SetCallback(&TweenExtras::onKill, std::move(callback));
}

} // namespace engine
