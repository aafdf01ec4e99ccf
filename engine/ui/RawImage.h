#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture2D;

// A texture on the screen, such as the picture a 3D preview camera renders into.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture2D>& Texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { m_texture = std::move(texture); }

private:
    std::shared_ptr<Texture2D> m_texture;
};

} // namespace engine
