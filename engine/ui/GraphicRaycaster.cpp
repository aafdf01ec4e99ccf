/*
 * Answers a pointer query with one walk over the scene trees. FindCanvases descends to the first
 * object with a canvas on each branch, works out the frame above it and hands over to Visit, which
 * carries matrices and rectangles down and tests the graphics. The best hit so far and its sort
 * order live in the walk object, so they persist across canvases and scenes. Visiting order
 * matters, because a later hit replaces an earlier one of equal sort order.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <limits>
#include <optional>
#include <typeinfo>

namespace engine {
namespace {

// What the walk carries down from a parent, so that no object walks up its own chain again.
struct Frame {
    glm::mat4 toWorld;
    // Empty when the object has no RectTransform; such an object cannot be hit, but its children
    // are still visited.
    std::optional<Rect> rect;
};

glm::mat4 LocalMatrix(const Transform& transform)
{
    // Applied to a point from right to left: scale, then rotation, then translation.
    const glm::mat4 placed =
        glm::translate(glm::mat4(1.0f), transform.LocalPosition()) * glm::mat4_cast(transform.LocalRotation());
    return glm::scale(placed, transform.LocalScale());
}

// Checked in the rectangle's own space, so rotation and scale count.
bool Contains(const Rect& rect, const glm::mat4& toWorld, const glm::vec2& worldPoint)
{
    // A rectangle scaled to nothing has no inside.
    if (glm::determinant(toWorld) == 0.0f) return false;
    // The point is taken on the world plane z = 0, and the local depth is ignored.
    const glm::vec4 local = glm::inverse(toWorld) * glm::vec4(worldPoint, 0.0f, 1.0f);
    return rect.Contains({local.x, local.y});
}

const Canvas* CanvasOn(const SceneObject& object)
{
    // Compares the exact type, so a class derived from Canvas would not match.
    for (const auto& component : object.Components())
        if (typeid(*component) == typeid(Canvas)) return static_cast<const Canvas*>(component.get());
    return nullptr;
}

} // namespace

// Walks the scenes down to their root canvases, then each canvas down to its graphics.
class RaycastWalk {
public:
    explicit RaycastWalk(const glm::vec2& point)
        : m_point(point)
    {
    }

    Graphic* Hit() const { return m_hit; }

    void FindCanvases(const SceneObject& object)
    {
        if (!object.ActiveSelf()) return;
        if (const Canvas* canvas = CanvasOn(object)) {
            if (!canvas->Enabled()) return;
            // The canvas may sit below ordinary objects, so their combined matrix is fetched once
            // here; Visit then multiplies only local matrices.
            const Transform* parent = object.GetTransform().Parent();
            const RectTransform* own = object.GetComponent<RectTransform>();
            const RectTransform* parentRect = own ? own->ParentRectTransform() : nullptr;
            const Frame above{parent ? parent->LocalToWorldMatrix() : glm::mat4(1.0f),
                parentRect ? std::optional<Rect>(parentRect->GetRect()) : std::nullopt};
            Visit(object, above, canvas->SortOrder());
            return;
        }
        for (const auto& child : object.Children()) FindCanvases(*child);
    }

private:
    void Visit(const SceneObject& object, const Frame& above, int sortOrder)
    {
        if (!object.ActiveSelf()) return;
        const RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;
        for (const auto& component : object.Components()) {
            const std::type_info& type = typeid(*component);
            if (type == typeid(Transform)) continue;
            if (type == typeid(RectTransform)) {
                rect = static_cast<const RectTransform*>(component.get());
            } else if (type == typeid(CanvasGroup)) {
                const auto* group = static_cast<const CanvasGroup*>(component.get());
                // Leaves before the children are visited, so the whole branch lets the pointer
                // through, whatever graphic was already found on this object.
                if (group->Enabled() && !group->BlocksRaycasts()) return;
            } else if (type == typeid(Canvas)) {
                if (!static_cast<const Canvas*>(component.get())->Enabled()) return;
            } else if (!graphic) {
                graphic = ComponentCast<Graphic>(component.get());
                // Dropping an unsuitable graphic lets a later component on the same object take
                // its place.
                if (graphic && (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget())) graphic = nullptr;
            }
        }
        const Frame frame{above.toWorld * LocalMatrix(object.GetTransform()),
            rect ? std::optional<Rect>(rect->RectIn(above.rect)) : std::nullopt};
        // Later in the walk lies on top, so it wins within one sort order.
        if (graphic && frame.rect && sortOrder >= m_sortOrder && Contains(*frame.rect, frame.toWorld, m_point)) {
            // After a hit at order 5, a graphic at order 3 is passed over, while another at 5
            // replaces it.
            m_hit = graphic;
            m_sortOrder = sortOrder;
        }
        // A nested canvas does not bring in its own sort order; its graphics count under the root
        // canvas's.
        for (const auto& child : object.Children()) Visit(*child, frame, sortOrder);
    }

    glm::vec2 m_point;
    Graphic* m_hit = nullptr;
    int m_sortOrder = std::numeric_limits<int>::min();
};

Graphic* GraphicRaycaster::Raycast(const glm::vec2& screenPoint)
{
    RaycastWalk walk(screenPoint);
    SceneManager& scenes = Engine::Current().Scenes();
    const auto walkScene = [&walk](const Scene& scene) {
        for (const SceneObject* root : scene.RootObjects()) walk.FindCanvases(*root);
    };
    for (int i = 0; i < scenes.SceneCount(); ++i) walkScene(*scenes.GetSceneAt(i));
    // Walked last, so the keep-alive scene wins over the others at equal sort order.
    walkScene(scenes.KeepAliveScene());
    return walk.Hit();
}

} // namespace engine
