#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Index of the first key at or after `time` (the last key past the end) and the blend factor
// from the key before it; 0 when `time` sits on or before the first key.
template <class Key>
std::pair<std::size_t, float> Locate(const std::vector<Key>& keys, float time)
{
    const auto next = std::lower_bound(
        keys.begin(), keys.end(), time, [](const Key& key, float t) { return key.time < t; });
    if (next == keys.begin()) return {0, 1.0f};
    if (next == keys.end()) return {keys.size() - 1, 1.0f};
    const Key& before = *(next - 1);
    const float span = next->time - before.time;
    const float blend = span > 0.0f ? (time - before.time) / span : 1.0f;
    return {static_cast<std::size_t>(next - keys.begin()), blend};
}

} // namespace

Color Gradient::Evaluate(float time) const
{
    Color result = Color::White();

    if (!colorKeys.empty()) {
        const auto [index, blend] = Locate(colorKeys, time);
        const Color& after = colorKeys[index].color;
        const Color& before = colorKeys[index > 0 ? index - 1 : 0].color;
        const Color color = mode == GradientMode::Fixed ? after : Color::Lerp(before, after, blend);
        result.r = color.r;
        result.g = color.g;
        result.b = color.b;
    }

    if (!alphaKeys.empty()) {
        const auto [index, blend] = Locate(alphaKeys, time);
        const float after = alphaKeys[index].alpha;
        const float before = alphaKeys[index > 0 ? index - 1 : 0].alpha;
        result.a = mode == GradientMode::Fixed ? after : before + (after - before) * blend;
    }
    return result;
}

} // namespace engine
