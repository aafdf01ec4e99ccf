/*
 * Answers how large an object wants to be by polling its live layout elements on each call, with
 * no cache in between. The three size queries share one selection routine and fall back to 0 when
 * no element has an opinion. Preferred size is then raised to the minimum.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LiveComponents.h"
#include "engine/ui/RectTransform.h"

#include <limits>

namespace engine {
namespace {

// A negative value means no opinion and leaves the best priority untouched, so a lower priority
// can still win. With 50 and 80 at priority 0 and -1 at priority 1 the result is 80; with 30 at
// priority 1 it is 30.
template <class Read>
float ReadProperty(const RectTransform& rect, float fallback, Read read)
{
    float value = fallback;
    int bestPriority = std::numeric_limits<int>::min();
    ForEachLiveComponent<const ILayoutElement>(rect.GetSceneObject(), [&](const ILayoutElement& element) {
        const int priority = element.LayoutPriority();
        if (priority < bestPriority) return;
        const float property = read(element);
        if (property < 0.0f) return;
        if (priority > bestPriority) {
            value = property;
            bestPriority = priority;
        } else if (property > value) {
            value = property;
        }
    });
    return value;
}

} // namespace

float LayoutUtility::MinSize(const RectTransform& rect, Axis axis)
{
    return ReadProperty(rect, 0.0f, [axis](const ILayoutElement& e) { return e.MinSize(axis); });
}

float LayoutUtility::PreferredSize(const RectTransform& rect, Axis axis)
{
    const float preferred = ReadProperty(rect, 0.0f, [axis](const ILayoutElement& e) { return e.PreferredSize(axis); });
    // The two can come from different elements: preferred 60 with minimum 100 gives 100.
    const float min = MinSize(rect, axis);
    return preferred > min ? preferred : min;
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, Axis axis)
{
    return ReadProperty(rect, 0.0f, [axis](const ILayoutElement& e) { return e.FlexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect)
{
    bool ignores = false;
    ForEachLiveComponent<const LayoutElement>(
        rect.GetSceneObject(), [&ignores](const LayoutElement& element) { ignores = ignores || element.IgnoreLayout(); });
    return ignores;
}

} // namespace engine
