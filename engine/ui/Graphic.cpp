#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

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
