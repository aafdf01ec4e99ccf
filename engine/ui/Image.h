#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

// A sprite on the screen, optionally filled only in part (progress bars). Its preferred size is
// the sprite's native size.
class Image final : public Graphic, public ILayoutElement {
public:
    // Canvas units per sprite unit: a sprite of 100 pixels per unit shows one canvas unit per pixel.
    static constexpr float ReferencePixelsPerUnit = 100.0f;

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // 0..1; values outside are clamped.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);

    // The sprite's size in canvas units; zero without a sprite.
    glm::vec2 NativeSize() const;
    // Gives the rectangle the sprite's native size (the anchors close up to the lower-left one).
    void SetNativeSize();

    float MinSize(Axis) const override { return 0.0f; }
    float PreferredSize(Axis axis) const override { return NativeSize()[AxisIndex(axis)]; }
    float FlexibleSize(Axis) const override { return -1.0f; }

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    std::shared_ptr<const Sprite> m_sprite;
    float m_fillAmount = 1.0f;
};

} // namespace engine
