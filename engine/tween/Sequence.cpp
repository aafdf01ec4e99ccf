/*
 * Lays out a sequence's timeline by handing child tweens, gaps and callbacks to the runner with a
 * time in seconds. Each call locks the weak runner and asks it for the sequence's core, then, for
 * a tween, for the child's core; if one of these comes back null the timeline stays as it was. Two
 * values steer placement: the duration, where the next append goes, and lastItemStart, where a
 * join goes.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace engine {
namespace {

// Negative times become 0, and so does NaN, because std::max keeps its first argument when the
// comparison fails.
double NotNegative(float seconds)
{
    return std::max(0.0, static_cast<double>(seconds));
}

} // namespace

Sequence& Sequence::Append(const Tween& tween)
{
    if (const auto runner = m_runner.lock())
        if (TweenCore* sequence = runner->Buildable(*this))
            if (TweenCore* child = runner->Adoptable(tween, *sequence)) runner->Place(*sequence, *child, sequence->duration);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    if (const auto runner = m_runner.lock())
        if (TweenCore* sequence = runner->Buildable(*this))
            if (TweenCore* child = runner->Adoptable(tween, *sequence))
                runner->Place(*sequence, *child, runner->Extras(*sequence).lastItemStart);
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween)
{
    if (const auto runner = m_runner.lock())
        if (TweenCore* sequence = runner->Buildable(*this))
            if (TweenCore* child = runner->Adoptable(tween, *sequence)) runner->Place(*sequence, *child, NotNegative(time));
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween)
{
    if (const auto runner = m_runner.lock())
        if (TweenCore* sequence = runner->Buildable(*this))
            if (TweenCore* child = runner->Adoptable(tween, *sequence)) {
                // Room is made before the child is placed at 0; in the other order the child would
                // be pushed later too.
                runner->Shift(*sequence, child->Span());
                runner->Place(*sequence, *child, 0.0);
            }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (const auto runner = m_runner.lock())
        if (TweenCore* sequence = runner->Buildable(*this)) {
            // The gap counts as the last item, so its start is taken before the duration grows:
            // after AppendInterval(1) on a 2 second timeline, Join starts at 2 and Append at 3.
            runner->Extras(*sequence).lastItemStart = sequence->duration;
            sequence->duration += NotNegative(seconds);
        }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (const auto runner = m_runner.lock())
        if (TweenCore* sequence = runner->Buildable(*this)) {
            runner->Shift(*sequence, NotNegative(seconds));
            runner->Extras(*sequence).lastItemStart = 0.0;
        }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    if (const auto runner = m_runner.lock())
        if (TweenCore* sequence = runner->Buildable(*this))
            runner->AddCallback(*sequence, sequence->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback)
{
    if (const auto runner = m_runner.lock())
        if (TweenCore* sequence = runner->Buildable(*this))
            runner->AddCallback(*sequence, NotNegative(time), std::move(callback));
    return *this;
}

} // namespace engine
