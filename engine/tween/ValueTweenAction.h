#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenAction.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// The value types a tween can carry.
template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, glm::vec2>
    || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>
    || std::is_same_v<T, Color>;

// The value `eased` of the way from start to end. Incremental loops carry on past the end by
// whole changes; rotations just restart.
template <TweenValue T>
T TweenedValue(const T& start, const T& end, float eased, int loopsDone)
{
    const float t = eased + static_cast<float>(loopsDone);
    if constexpr (std::is_same_v<T, glm::quat>) {
        return glm::slerp(start, end, eased);
    } else if constexpr (std::is_same_v<T, int>) {
        return static_cast<int>(std::lround(start + (end - start) * static_cast<double>(t)));
    } else if constexpr (std::is_same_v<T, Color>) {
        return Color::Lerp(start, end, t);
    } else {
        return start + (end - start) * t;
    }
}

// From the value read at start to a fixed end value, through a getter and a setter.
template <TweenValue T>
class ValueTweenAction final : public TweenAction {
public:
    ValueTweenAction(std::function<T()> getter, std::function<void(const T&)> setter, const T& end)
        : m_getter(std::move(getter))
        , m_setter(std::move(setter))
        , m_end(end)
    {
    }

    void Start() override { m_start = m_getter(); }
    void Apply(float eased, int loopsDone) override { m_setter(TweenedValue(m_start, m_end, eased, loopsDone)); }

private:
    std::function<T()> m_getter;
    std::function<void(const T&)> m_setter;
    T m_start{};
    T m_end;
};

// A property of a target through its getter and setter (member functions or callables taking
// the target), called directly each step. A scene object or component is held weakly: once it
// is gone the property reads as T{} and is no longer written.
template <class Target, class Getter, class Setter, TweenValue T>
class PropertyTweenAction final : public TweenAction {
public:
    PropertyTweenAction(Target& target, Getter getter, Setter setter, const T& end)
        : m_target(&target)
        , m_getter(std::move(getter))
        , m_setter(std::move(setter))
        , m_end(end)
    {
    }

    void Start() override
    {
        Target* live = Live();
        m_start = live ? T(std::invoke(m_getter, *live)) : T{};
    }

    void Apply(float eased, int loopsDone) override
    {
        if (Target* live = Live()) std::invoke(m_setter, *live, TweenedValue(m_start, m_end, eased, loopsDone));
    }

private:
    static constexpr bool Watched = std::is_base_of_v<Object, Target>;

    Target* Live() const
    {
        if constexpr (Watched) return m_target.Get();
        else return m_target;
    }

    std::conditional_t<Watched, Ref<Target>, Target*> m_target;
    Getter m_getter;
    Setter m_setter;
    T m_start{};
    T m_end;
};

// A plain value in memory, read and written in place; it must outlive the tween.
template <TweenValue T>
class FieldTweenAction final : public TweenAction {
public:
    FieldTweenAction(T& field, const T& end)
        : m_field(&field)
        , m_end(end)
    {
    }

    void Start() override { m_start = *m_field; }
    void Apply(float eased, int loopsDone) override { *m_field = TweenedValue(m_start, m_end, eased, loopsDone); }

private:
    T* m_field;
    T m_start{};
    T m_end;
};

} // namespace engine
