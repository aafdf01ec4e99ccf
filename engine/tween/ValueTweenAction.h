#pragma once

#include "engine/core/Color.h"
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

    void Apply(float eased, int loopsDone) override
    {
        // Incremental loops carry on past the end by whole changes; rotations just restart.
        const float t = eased + static_cast<float>(loopsDone);
        if constexpr (std::is_same_v<T, glm::quat>) {
            m_setter(glm::slerp(m_start, m_end, eased));
        } else if constexpr (std::is_same_v<T, int>) {
            m_setter(static_cast<int>(std::lround(m_start + (m_end - m_start) * static_cast<double>(t))));
        } else if constexpr (std::is_same_v<T, Color>) {
            m_setter(Color::Lerp(m_start, m_end, t));
        } else {
            m_setter(m_start + (m_end - m_start) * t);
        }
    }

private:
    std::function<T()> m_getter;
    std::function<void(const T&)> m_setter;
    T m_start{};
    T m_end;
};

} // namespace engine
