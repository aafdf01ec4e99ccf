/*
 * Changes a rect's pivot or anchors and then corrects its position so that it stays in place.
 */
#include "framework/ui/utils/RectTransformExt.h"

#include "engine/core/Transform.h"

namespace Orvex::Core::Utils::RectTransformExt {

void SetPivot(engine::RectTransform* rectTransform, const glm::vec2& pivot)
{
    if (!rectTransform) return;
    const glm::vec2 size = rectTransform->Size();
    // From pivot (0.5, 0.5) to (0, 0) on a 100 by 50 rect the shift is (50, 25), and the local
    // position moves by (-50, -25), to where the new pivot lies.
    const glm::vec2 shift = (rectTransform->Pivot() - pivot) * size;
    rectTransform->SetPivot(pivot);
    engine::Transform& transform = rectTransform->GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() - glm::vec3(shift, 0.0f));
}

void SetAnchor(engine::RectTransform& rectTransform, const glm::vec2& anchorMin, const glm::vec2& anchorMax)
{
    engine::Transform& transform = rectTransform.GetTransform();
    // Read before the anchors change, since the position is derived from them.
    const glm::vec3 position = transform.Position();
    rectTransform.SetAnchors(anchorMin, anchorMax);
    transform.SetPosition(position);
}

} // namespace Orvex::Core::Utils::RectTransformExt
