/*
 * Decides whether a control may be operated right now; Slider and Toggle ask IsInteractable before
 * player input changes their value.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake()
{
    RectTransform::Require(GetSceneObject());
}

bool Selectable::IsInteractable() const
{
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetSceneObject());
}

} // namespace engine
