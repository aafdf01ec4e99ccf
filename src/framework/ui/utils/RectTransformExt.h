#pragma once

#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace Orvex::Core::Utils::RectTransformExt {

// A new pivot without moving the rectangle on the screen; nothing without a rect transform.
void SetPivot(engine::RectTransform* rectTransform, const glm::vec2& pivot);
// New anchors; the rect keeps the world position it had.
void SetAnchor(engine::RectTransform& rectTransform, const glm::vec2& anchorMin, const glm::vec2& anchorMax);

} // namespace Orvex::Core::Utils::RectTransformExt
