/*
 * Converts between the stored placement fields and the Transform's local position, and passes
 * rectangle changes down the hierarchy. Only the anchors, pivot and size delta are stored; the
 * anchored position is worked out from the local position on demand. Setters therefore go through
 * Edit, which saves the anchored position, changes the fields and places the Transform again. If
 * the rectangle differs afterwards, the children are moved to match, and a change of size is
 * reported to the layout rebuilder.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/serialization/codecs/GlmCodecs.h"
#include "engine/ui/LayoutRebuilder.h"

#include <memory>
#include <utility>

namespace engine {
namespace {

// Reading straight into the members would leave the transform and the children behind.
class PlacementField final : public Field {
public:
    using Getter = glm::vec2 (*)(const RectTransform&);
    using Setter = void (*)(RectTransform&, const glm::vec2&);

    PlacementField(std::string name, Getter get, Setter set)
        : Field(std::move(name), FieldAccess::ReadWrite)
        , m_get(get)
        , m_set(set)
    {
    }

    void Write(const void* object, nlohmann::ordered_json& out) const override
    {
        JsonCodec<glm::vec2>::Write(m_get(*static_cast<const RectTransform*>(object)), out);
    }

    bool Read(void* object, const nlohmann::ordered_json& in, JsonReadContext& context) const override
    {
        glm::vec2 value{0.0f};
        if (!context.Read(in, value)) return false;
        m_set(*static_cast<RectTransform*>(object), value);
        return true;
    }

private:
    // Plain function pointers, so the accessors given to the table must be lambdas without
    // captures.
    Getter m_get;
    Setter m_set;
};

class RectTransformFields final : public FieldTable<RectTransform> {
public:
    RectTransformFields()
    {
        AddPlacement("m_AnchorMin", [](const RectTransform& rect) { return rect.AnchorMin(); },
            [](RectTransform& rect, const glm::vec2& value) { rect.SetAnchorMin(value); });
        AddPlacement("m_AnchorMax", [](const RectTransform& rect) { return rect.AnchorMax(); },
            [](RectTransform& rect, const glm::vec2& value) { rect.SetAnchorMax(value); });
        AddPlacement("m_Pivot", [](const RectTransform& rect) { return rect.Pivot(); },
            [](RectTransform& rect, const glm::vec2& value) { rect.SetPivot(value); });
        AddPlacement("m_SizeDelta", [](const RectTransform& rect) { return rect.SizeDelta(); },
            [](RectTransform& rect, const glm::vec2& value) { rect.SetSizeDelta(value); });
        AddPlacement("m_AnchoredPosition", [](const RectTransform& rect) { return rect.AnchoredPosition(); },
            [](RectTransform& rect, const glm::vec2& value) { rect.SetAnchoredPosition(value); });
    }

private:
    void AddPlacement(std::string name, PlacementField::Getter get, PlacementField::Setter set)
    {
        Append(std::make_shared<PlacementField>(std::move(name), get, set));
    }
};

} // namespace

const FieldTable<RectTransform>& RectTransform::Fields()
{
    static const RectTransformFields table;
    return table;
}

RectTransform* RectTransform::Create(std::string name, RectTransform* parent)
{
    SceneObject* object = SceneObject::Create(std::move(name), parent ? &parent->GetTransform() : nullptr);
    auto* rect = object->AddComponent<RectTransform>();
    // Under a 200×100 parent with pivot (0, 0), the default centre anchors put the reference point
    // at (100, 50), so this sets the local position to (100, 50).
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

RectTransform& RectTransform::Require(SceneObject& object)
{
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRectTransform() const
{
    const SceneObject* parent = GetSceneObject().Parent();
    if (!parent) return nullptr;
    // The cached parent is used only while the object still hangs under it. A parent found without
    // a RectTransform is searched again on each call, so one added later is noticed.
    if (RectTransform* cached = m_parentRect.Get(); cached && &cached->GetSceneObject() == parent) return cached;
    RectTransform* found = parent->GetComponent<RectTransform>();
    m_parentRect = found;
    return found;
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays)
{
    Transform* newParent = parent ? &parent->GetTransform() : nullptr;
    Transform& transform = GetTransform();
    // Both are read under the old parent; after the move they would be worked out from the new
    // parent's rectangle.
    const Rect before = GetRect();
    const glm::vec2 anchored = AnchoredPosition();
    transform.SetParent(newParent, worldPositionStays);
    if (transform.Parent() != newParent) return; // refused, and logged
    if (!worldPositionStays) SetAnchoredPosition(anchored);
    const Rect after = GetRect();
    if (after != before) OnRectChanged(before, after);
}

std::optional<Rect> RectTransform::ParentRect() const
{
    const RectTransform* parent = ParentRectTransform();
    if (!parent) return std::nullopt;
    return parent->GetRect();
}

// The parent's rectangle is passed in so that callers can also ask about a former one. With a
// parent 200 wide, anchors 0.25 and 0.75, size delta 20 and pivot 0.5, the width is 200 × 0.5 + 20
// = 120 and x is -60.
Rect RectTransform::RectIn(const std::optional<Rect>& parent) const
{
    const glm::vec2 size = parent ? parent->Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta : m_sizeDelta;
    const glm::vec2 min = -m_pivot * size;
    return {min.x, min.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference(const std::optional<Rect>& parent) const
{
    if (!parent) return glm::vec2(0.0f);
    // For a parent from x = -100 with width 200, anchors 0 and 1 and pivot 0.25 give -100 + 200 ×
    // 0.25 = -50.
    return parent->Min() + parent->Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

glm::vec2 RectTransform::AnchoredPositionIn(const std::optional<Rect>& parent) const
{
    return glm::vec2(GetTransform().LocalPosition()) - AnchorReference(parent);
}

void RectTransform::PlaceAt(const std::optional<Rect>& parent, const glm::vec2& anchored)
{
    Transform& transform = GetTransform();
    const glm::vec2 local = AnchorReference(parent) + anchored;
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
}

glm::vec2 RectTransform::AnchoredPosition() const
{
    return AnchoredPositionIn(ParentRect());
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position)
{
    PlaceAt(ParentRect(), position);
}

// The anchored position must be read before the change, since it depends on the anchors and pivot.
// In a parent spanning -100 to 100, moving both anchors from 0.5 to 0 shifts the reference from 0
// to -100, so an anchored 10 goes from local 10 to -90; left in place it would read back as 110.
template <class Change>
void RectTransform::Edit(Change change)
{
    const std::optional<Rect> parent = ParentRect();
    glm::vec2 anchored = AnchoredPositionIn(parent);
    const Rect before = RectIn(parent);
    change(anchored);
    PlaceAt(parent, anchored);
    const Rect after = RectIn(parent);
    if (after != before) OnRectChanged(before, after);
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max)
{
    if (min == m_anchorMin && max == m_anchorMax) return;
    Edit([&](glm::vec2&) {
        m_anchorMin = min;
        m_anchorMax = max;
    });
}

void RectTransform::SetPivot(const glm::vec2& pivot)
{
    if (pivot == m_pivot) return;
    Edit([&](glm::vec2&) { m_pivot = pivot; });
}

void RectTransform::SetSizeDelta(const glm::vec2& sizeDelta)
{
    // Setting the same size again reports no resize, which lets repeated layout rounds settle.
    if (sizeDelta == m_sizeDelta) return;
    Edit([&](glm::vec2&) { m_sizeDelta = sizeDelta; });
}

void RectTransform::SetOffsetMin(const glm::vec2& offset)
{
    const glm::vec2 shift = offset - OffsetMin();
    if (shift == glm::vec2(0.0f)) return;
    // Moves the lower-left corner and keeps the upper-right one. With size delta 100, pivot 0.5
    // and anchored 0 the offsets are -50 and 50; setting -30 shifts by 20, giving size delta 80
    // and anchored 10, so offsets -30 and 50.
    Edit([&](glm::vec2& anchored) {
        m_sizeDelta -= shift;
        anchored += shift * (glm::vec2(1.0f) - m_pivot);
    });
}

void RectTransform::SetOffsetMax(const glm::vec2& offset)
{
    const glm::vec2 shift = offset - OffsetMax();
    if (shift == glm::vec2(0.0f)) return;
    // The mirror case: the lower-left corner stays, so the pivot moves by only its own fraction of
    // the shift.
    Edit([&](glm::vec2& anchored) {
        m_sizeDelta += shift;
        anchored += shift * m_pivot;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int i = AxisIndex(axis);
    const std::optional<Rect> parent = ParentRect();
    const float span = parent ? parent->Size()[i] * (m_anchorMax[i] - m_anchorMin[i]) : 0.0f;
    glm::vec2 sizeDelta = m_sizeDelta;
    // Negative when the anchors span more than the wanted size: 80 wide over a span of 100 gives
    // -20.
    sizeDelta[i] = size - span;
    SetSizeDelta(sizeDelta);
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const
{
    const Rect rect = GetRect();
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({rect.x, rect.y, 0.0f}), transform.TransformPoint({rect.x, rect.Max().y, 0.0f}),
        transform.TransformPoint({rect.Max().x, rect.Max().y, 0.0f}),
        transform.TransformPoint({rect.Max().x, rect.y, 0.0f})};
}

// The parent has already changed by now, while this Transform still stands where the old rectangle
// put it, so the anchored position must be read against `before`. If the parent grows from 200 to
// 300 wide around a central pivot, a child anchored at 1 with offset -10 moves from local 90 to
// 140.
void RectTransform::OnParentRectChanged(const Rect& before, const Rect& after)
{
    const glm::vec2 anchored = AnchoredPositionIn(before);
    const Rect ownBefore = RectIn(before);
    PlaceAt(after, anchored);
    const Rect ownAfter = RectIn(after);
    if (ownAfter != ownBefore) OnRectChanged(ownBefore, ownAfter);
}

// Inactive children are moved too. The descent stops at a child whose own rectangle stays the
// same, as its children are placed relative to that. A change of pivot alone moves the children
// but does not report a resize.
void RectTransform::OnRectChanged(const Rect& before, const Rect& after)
{
    for (const auto& child : GetSceneObject().Children())
        if (auto* rect = child->GetComponent<RectTransform>()) rect->OnParentRectChanged(before, after);
    if (before.Size() != after.Size()) LayoutRebuilder::OnRectResized(*this);
}

} // namespace engine
