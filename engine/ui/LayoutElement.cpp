/*
 * The setters compare before they store, so writing the same value again does not mark the layout
 * for another rebuild.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Awake()
{
    RectTransform::Require(GetSceneObject());
}

void LayoutElement::SetDirty()
{
    LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Require(GetSceneObject()));
}

// `field` is a slot in one of the size arrays, handed over by the inline setters.
void LayoutElement::Set(float& field, float value)
{
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore)
{
    if (m_ignoreLayout == ignore) return;
    m_ignoreLayout = ignore;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority)
{
    if (m_priority == priority) return;
    m_priority = priority;
    SetDirty();
}

} // namespace engine
