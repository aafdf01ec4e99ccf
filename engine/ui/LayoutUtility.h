#pragma once

#include "engine/ui/Axis.h"

namespace engine {

class RectTransform;

// The sizes layouts read from an object: for each one the live layout elements on it are asked,
// and the highest priority with an opinion wins (the largest value among equal priorities).
class LayoutUtility {
public:
    static float MinSize(const RectTransform& rect, Axis axis);
    // Never below the minimum.
    static float PreferredSize(const RectTransform& rect, Axis axis);
    static float FlexibleSize(const RectTransform& rect, Axis axis);
    // A live layout element on the object asks layout groups to leave it alone.
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace engine
