#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A texture on the screen, such as the picture a 3D preview camera renders. Nothing is drawn, so
// the texture is only named.
class RawImage final : public Graphic {
public:
    const std::string& Texture() const { return m_texture; }
    void SetTexture(std::string texture) { m_texture = std::move(texture); }

private:
    std::string m_texture;
};

} // namespace engine
