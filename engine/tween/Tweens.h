#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTweenAction.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

namespace engine {

// Making tweens and acting on all of them, on the current engine. A new tween starts from the
// value its getter gives when it first updates, eases with OutQuad unless told otherwise, and
// plays on scaled time.
//
// Shortcuts for a property are one line over the second form of To, e.g.
//   Tweens::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, 0.3f);
class Tweens {
public:
    template <TweenValue T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
        std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float duration)
    {
        return TweenRunner::Current().Create(
            std::make_unique<ValueTweenAction<T>>(std::move(getter), std::move(setter), end), duration);
    }

    // A property of `target`, read and written through its getter and setter (member functions
    // or callables taking the target); the target is what kill by target matches. A scene
    // object or component is watched: once it is destroyed the tween stops without touching it.
    // Any other target (an asset such as a material) must outlive the tween or end it first.
    template <class Target, class Getter, class Setter, TweenValue T>
    static Tween To(Target& target, Getter getter, Setter setter, const T& end, float duration)
    {
        Tween tween = TweenRunner::Current().Create(
            std::make_unique<PropertyTweenAction<Target, Getter, Setter, T>>(target, std::move(getter), std::move(setter), end),
            duration);
        if constexpr (std::is_base_of_v<Object, Target>) return tween.SetTarget(static_cast<const Object*>(&target));
        else return tween.SetTarget(static_cast<const void*>(&target));
    }

    // A value in memory (a float field, say), read and written in place; it must outlive the
    // tween or end it first. The field is what kill by target matches.
    template <TweenValue T>
    static Tween To(T& field, const T& end, float duration)
    {
        return TweenRunner::Current()
            .Create(std::make_unique<FieldTweenAction<T>>(field, end), duration)
            .SetTarget(static_cast<const void*>(&field));
    }

    static Sequence NewSequence() { return TweenRunner::Current().CreateSequence(); }

    // These act on tweens that are not inside a sequence and return how many they ended.
    static int KillTarget(const Object* target, bool complete = false)
    {
        return TweenRunner::Current().KillTarget(target, complete);
    }
    static int KillTarget(const void* target, bool complete = false)
    {
        return TweenRunner::Current().KillTarget(target, complete);
    }
    static int KillId(int id, bool complete = false) { return TweenRunner::Current().KillId(id, complete); }
    static int KillId(std::string_view id, bool complete = false) { return TweenRunner::Current().KillId(id, complete); }
    static int KillAll(bool complete = false) { return TweenRunner::Current().KillAll(complete); }
    static int CompleteTarget(const Object* target) { return KillTarget(target, true); }
    static int CompleteTarget(const void* target) { return KillTarget(target, true); }
    static int CompleteId(int id) { return KillId(id, true); }
    static int CompleteId(std::string_view id) { return KillId(id, true); }
    // Tweens and sequences alive, a sequence counting once.
    static int ActiveCount() { return TweenRunner::Current().ActiveCount(); }
};

} // namespace engine
