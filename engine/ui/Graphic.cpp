/*
 * Ties a graphic to its object's RectTransform, which is asked for on waking and again at each use
 * instead of being cached.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/serialization/codecs/ColorCodec.h"

namespace engine {

const FieldTable<Graphic>& Graphic::Fields()
{
    // Built on the first call and shared by all graphics afterwards.
    static const auto table = FieldTable<Graphic>{}.Add("m_Color", &Graphic::m_color).Add("m_RaycastTarget", &Graphic::m_raycastTarget);
    return table;
}

void Graphic::Awake()
{
    RectTransform::Require(GetSceneObject());
}

RectTransform& Graphic::GetRectTransform() const
{
    return RectTransform::Require(GetSceneObject());
}

void Graphic::SetLayoutDirty() const
{
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

} // namespace engine
