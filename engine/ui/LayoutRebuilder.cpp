/*
 * Keeps a queue of rectangles whose layout is out of date and recomputes them. Marking climbs
 * through directly nested layout groups and stores the topmost one once; RebuildMarked later
 * drains the queue in rounds, shallowest root first. One rebuild makes a full pass per axis: sizes
 * are gathered from the children up, then controllers set rectangles from the root down, using
 * those sizes. Resizes made by controllers can queue more roots, which the next round picks up.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LiveComponents.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int MaxRounds = 8;

// New marks go to `pending` while `round` is being walked, so a rebuild can queue more without
// disturbing the loop. `rebuilding` is a count because a controller may force a nested rebuild:
// going 1, 2 and back to 1 still means busy.
struct RebuildQueue {
    std::vector<Ref<RectTransform>> pending;
    std::vector<std::pair<int, Ref<RectTransform>>> round;
    int rebuilding = 0;
};

// Shared by every engine: entries of a finished engine read as none and are dropped.
RebuildQueue& Queue()
{
    static RebuildQueue queue;
    return queue;
}

bool HasLiveController(const RectTransform& rect)
{
    bool found = false;
    ForEachLiveComponent<const ILayoutController>(rect.GetSceneObject(), [&found](const ILayoutController&) { found = true; });
    return found;
}

bool HasLiveLayoutGroup(const RectTransform& rect)
{
    bool found = false;
    ForEachLiveComponent<const LayoutGroup>(rect.GetSceneObject(), [&found](const LayoutGroup&) { found = true; });
    return found;
}

void Enqueue(RectTransform& root)
{
    auto& pending = Queue().pending;
    if (std::none_of(pending.begin(), pending.end(), [&](const Ref<RectTransform>& r) { return r.Get() == &root; }))
        pending.emplace_back(&root);
}

int Depth(const SceneObject& object)
{
    int depth = 0;
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) ++depth;
    return depth;
}

template <class Visit>
void ForEachActiveChild(const RectTransform& rect, Visit visit)
{
    for (const auto& child : rect.GetSceneObject().Children()) {
        if (!child->ActiveSelf()) continue;
        if (auto* childRect = child->GetComponent<RectTransform>()) visit(*childRect);
    }
}

void CalculateInputs(RectTransform& rect, Axis axis)
{
    // The children must be done before this rectangle's own elements, because a layout group
    // derives its sizes from theirs.
    if (HasLiveController(rect)) ForEachActiveChild(rect, [axis](RectTransform& child) { CalculateInputs(child, axis); });
    ForEachLiveComponent<ILayoutElement>(rect.GetSceneObject(), [axis](ILayoutElement& element) { element.CalculateLayoutInput(axis); });
}

void RunControllers(RectTransform& rect, Axis axis)
{
    // Controllers that size their own rectangle go first, so that the others lay out children
    // within the size it ends up with.
    bool controlled = false;
    ForEachLiveComponent<ILayoutController>(rect.GetSceneObject(), [&](ILayoutController& controller) {
        controlled = true;
        if (controller.ControlsOwnSize()) controller.SetLayout(axis);
    });
    if (!controlled) return;
    ForEachLiveComponent<ILayoutController>(rect.GetSceneObject(), [axis](ILayoutController& controller) {
        if (!controller.ControlsOwnSize()) controller.SetLayout(axis);
    });
    ForEachActiveChild(rect, [axis](RectTransform& child) { RunControllers(child, axis); });
}

void Rebuild(RectTransform& root)
{
    ++Queue().rebuilding;
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        CalculateInputs(root, axis);
        RunControllers(root, axis);
    }
    --Queue().rebuilding;
}

void RebuildPending()
{
    RebuildQueue& queue = Queue();
    for (int round = 0; !queue.pending.empty(); ++round) {
        // Rounds 0 to 7 may run; if anything is still pending when round 8 would start, it is
        // dropped instead of looping forever.
        if (round == MaxRounds) {
            Log::Warning("Layout under '{}' still changes after {} rebuilds; left as it is",
                queue.pending.front() ? queue.pending.front()->GetSceneObject().Name() : std::string("?"), MaxRounds);
            queue.pending.clear();
            return;
        }
        // Parents first: a parent's rebuild may resize the layouts below it.
        queue.round.clear();
        for (const Ref<RectTransform>& rect : queue.pending)
            if (rect) queue.round.emplace_back(Depth(rect->GetSceneObject()), rect);
        queue.pending.clear();
        std::stable_sort(queue.round.begin(), queue.round.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
        // An earlier rebuild in this round can destroy or deactivate a later root, so both are
        // checked here. An inactive root is dropped, not queued again.
        for (const auto& [depth, rect] : queue.round)
            if (rect && rect->GetSceneObject().ActiveInHierarchy()) Rebuild(*rect);
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root)
{
    Rebuild(root);
    // Called from a controller inside a rebuild, the outer rebuild picks up what this one marked.
    if (Queue().rebuilding == 0) RebuildPending();
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect)
{
    RectTransform* root = &rect;
    while (RectTransform* parent = root->ParentRectTransform()) {
        if (!HasLiveLayoutGroup(*parent)) break;
        root = parent;
    }
    // With no group above, the rectangle is worth queueing only if it has a controller itself. A
    // root reached by climbing needs no such test: a live layout group is a controller.
    if (root == &rect && !HasLiveController(rect)) return;
    Enqueue(*root);
}

void LayoutRebuilder::RebuildMarked()
{
    if (Queue().rebuilding == 0) RebuildPending();
}

void LayoutRebuilder::OnRectResized(RectTransform& rect)
{
    // During a rebuild the controllers above are the ones resizing; only a layout of the resized
    // rectangle's own may need another pass.
    if (Queue().rebuilding > 0) {
        if (HasLiveController(rect)) Enqueue(rect);
        return;
    }
    MarkLayoutForRebuild(rect);
}

} // namespace engine
