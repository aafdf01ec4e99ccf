/*
 * Turns a sprite's pixel size into canvas units for layouts, and marks the layout dirty when a
 * different sprite is set.
 */
#include "engine/ui/Image.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void Image::SetSprite(std::shared_ptr<const Sprite> sprite)
{
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    SetLayoutDirty();
}

void Image::SetFillAmount(float amount)
{
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

glm::vec2 Image::NativeSize() const
{
    if (!m_sprite || m_sprite->pixelsPerUnit <= 0.0f) return glm::vec2(0.0f);
    // 200 pixels at 50 pixels per unit become 400 canvas units.
    return glm::vec2(m_sprite->width, m_sprite->height) * (ReferencePixelsPerUnit / m_sprite->pixelsPerUnit);
}

void Image::SetNativeSize()
{
    if (!m_sprite) {
        Log::Warning("Image '{}' has no sprite to take its size from", GetSceneObject().Name());
        return;
    }
    RectTransform& rect = GetRectTransform();
    // Once the anchors coincide, the size delta is the size itself.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(NativeSize());
}

} // namespace engine
