#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Axis.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <string>

namespace engine {

class SceneObject;

// The rectangle of a user-interface object, placed inside its parent's rectangle by anchors
// (fractions of the parent's rectangle), a pivot (fraction of its own), a size delta and an
// anchored position.
//
// The object's Transform stays the pose holder, and its local position is the truth:
//   local x,y = parent rect min + parent rect size × lerp(anchorMin, anchorMax, pivot) + anchored position
// where the parent rect is the parent RectTransform's rect, in the parent's local space (origin on
// the parent's pivot); z is left alone. Moving the Transform therefore moves the rectangle, and the
// anchored position reads back from it. When a rectangle changes, its children keep their anchored
// positions and size deltas, so their Transforms follow. Without a parent RectTransform the
// anchors play no part: the size is the size delta and the anchored position is the local position.
// Under a root canvas, world space is screen pixels (see Canvas).
//
// Change the parent of a user-interface object with RectTransform::SetParent: a stretched rectangle
// takes its new parent's size, and only this call moves its children to match (Transform::SetParent
// leaves them where they were).
class RectTransform final : public Component {
public:
    // The placement fields go through the setters, in the order anchors, pivot, size delta,
    // anchored position: a template sets the values it names and the rest keep the rectangle.
    static const FieldTable<RectTransform>& Fields();

    // A new object with a RectTransform, at the anchored position (0, 0) of the parent.
    static RectTransform* Create(std::string name, RectTransform* parent = nullptr);
    // The object's RectTransform, added when it has none.
    static RectTransform& Require(SceneObject& object);

    const glm::vec2& AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(const glm::vec2& anchor) { SetAnchors(anchor, m_anchorMax); }
    const glm::vec2& AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(const glm::vec2& anchor) { SetAnchors(m_anchorMin, anchor); }
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    const glm::vec2& Pivot() const { return m_pivot; }
    void SetPivot(const glm::vec2& pivot);
    // Size beyond the anchors' span: the whole size when both anchors are at one point.
    const glm::vec2& SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(const glm::vec2& sizeDelta);
    // The pivot's offset from the anchor reference point.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& position);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    glm::vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    void SetOffsetMin(const glm::vec2& offset);
    glm::vec2 OffsetMax() const { return AnchoredPosition() + m_sizeDelta * (glm::vec2(1.0f) - m_pivot); }
    void SetOffsetMax(const glm::vec2& offset);
    // Changes the size delta so that the rectangle has this size along the axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In local space: the pivot sits at the origin.
    Rect GetRect() const { return RectIn(ParentRect()); }
    glm::vec2 Size() const { return GetRect().Size(); }
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;

    RectTransform* ParentRectTransform() const;
    // With worldPositionStays the rectangle keeps its place on the screen, otherwise its anchored
    // position; either way its children keep theirs. nullptr moves it to the root of its scene.
    void SetParent(RectTransform* parent, bool worldPositionStays = true);

private:
    // Walks a canvas top-down and works each rect out from its parent's.
    friend class RaycastWalk;

    std::optional<Rect> ParentRect() const;
    Rect RectIn(const std::optional<Rect>& parent) const;
    glm::vec2 AnchorReference(const std::optional<Rect>& parent) const;
    glm::vec2 AnchoredPositionIn(const std::optional<Rect>& parent) const;
    void PlaceAt(const std::optional<Rect>& parent, const glm::vec2& anchored);
    // Applies a change of the placement fields; the change may adjust the anchored position it is given.
    template <class Change>
    void Edit(Change change);
    void OnParentRectChanged(const Rect& before, const Rect& after);
    void OnRectChanged(const Rect& before, const Rect& after);

    // The parent's RectTransform as last found; trusted only while it is alive and still the parent's.
    mutable Ref<RectTransform> m_parentRect;
    glm::vec2 m_anchorMin{0.5f};
    glm::vec2 m_anchorMax{0.5f};
    glm::vec2 m_pivot{0.5f};
    glm::vec2 m_sizeDelta{100.0f};
};

} // namespace engine
