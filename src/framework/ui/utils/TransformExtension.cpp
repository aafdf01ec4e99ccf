/*
 * Lists a transform's children and keeps a row of cells at a wanted count by reusing them.
 * SetChildrenCount calls AddChild for the missing cells and only switches surplus ones off, so a
 * later, larger count can switch them on again without copying.
 */
#include "framework/ui/utils/TransformExtension.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace Orvex::Core::Utils::TransformExtension {

std::vector<engine::Transform*> GetAllChildrenList(const engine::Transform& transform)
{
    std::vector<engine::Transform*> children;
    children.reserve(static_cast<std::size_t>(transform.ChildCount()));
    for (int i = 0; i < transform.ChildCount(); ++i) children.push_back(transform.GetChild(i));
    return children;
}

std::vector<engine::Transform*> GetActiveChildren(const engine::Transform& transform)
{
    std::vector<engine::Transform*> children;
    for (int i = 0; i < transform.ChildCount(); ++i) {
        engine::Transform* child = transform.GetChild(i);
        if (child->GetSceneObject().ActiveSelf()) children.push_back(child);
    }
    return children;
}

void SetChildrenCount(engine::Transform& rectTransform, int cellsCount)
{
    const int before = rectTransform.ChildCount();
    if (before == 0) return;
    const engine::Ref<engine::SceneObject> cell(&rectTransform.GetChild(0)->GetSceneObject());
    // The template is one of the children, so before - 1 cells exist. With 3 children and 5 cells
    // wanted, i runs over 2, 3 and 4 and adds three copies.
    for (int i = before - 1; i < cellsCount; ++i) AddChild(rectTransform, cell);

    // A copy that could not be made leaves fewer cells than asked for.
    const int cells = std::min(cellsCount, rectTransform.ChildCount() - 1);
    for (int i = 1; i <= cells; ++i) rectTransform.GetChild(i)->GetSceneObject().SetActive(true);
    // Starts just past the last wanted cell: for 1 cell among 3 children only index 2 is switched
    // off. The lower bound of 1 keeps a negative count from giving an index below the first cell.
    for (int i = std::max(cellsCount + 1, 1); i < before; ++i) rectTransform.GetChild(i)->GetSceneObject().SetActive(false);
    if (cell && cell->ActiveSelf()) cell->SetActive(false);
}

engine::SceneObject* AddChild(engine::Transform& rectTransform, const engine::Ref<engine::SceneObject>& gObj)
{
    const engine::SceneObject* original = gObj.Get();
    if (!original) return nullptr;
    engine::SceneObject* child = engine::Instantiate(*original, &rectTransform);
    if (!child) return nullptr;
    const engine::Transform& from = original->GetTransform();
    engine::Transform& placed = child->GetTransform();
    // The placement is set again from the original after the copy has been put under its new
    // parent.
    placed.SetLocalPosition(from.LocalPosition());
    placed.SetLocalScale(from.LocalScale());
    placed.SetLocalRotation(from.LocalRotation());
    // The original may be inactive, as SetChildrenCount leaves its template, so the copy is
    // switched on explicitly.
    child->SetActive(true);
    return child;
}

} // namespace Orvex::Core::Utils::TransformExtension
