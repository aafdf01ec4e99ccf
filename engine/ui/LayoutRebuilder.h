#pragma once

namespace engine {

class RectTransform;

// Lays out rectangles. A rebuild runs the horizontal axis and then the vertical one (heights may
// depend on widths); on each axis every layout element under the root computes its sizes, children
// first, and then every layout controller sets rectangles, parents first. The walk goes down only
// through objects that carry a live layout controller.
//
// Layout groups, layout elements, fitters, texts and images mark their layout when something that
// changes it changes; every canvas rebuilds the marked layouts in the late phase of each frame.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Queues the layout this rectangle takes part in: the top of its unbroken chain of parent layout
    // groups, or the rectangle itself when it controls a layout; nothing otherwise.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds every queued layout that is active, until none is left. A layout that keeps marking
    // itself is given up after a few rounds, with a warning.
    static void RebuildMarked();

private:
    friend class RectTransform;
    static void OnRectResized(RectTransform& rect);
};

} // namespace engine
