#pragma once

#include "engine/rendering/Texture2D.h"

#include <string>

namespace engine {

enum class RenderTextureFormat { Default, DefaultHDR, ARGB32 };

// A render target held on the CPU: blits draw into its pixels (see Graphics).
class RenderTexture : public Texture2D {
public:
    RenderTexture(int width, int height, int depthBits = 0, RenderTextureFormat format = RenderTextureFormat::Default);

    int DepthBits() const { return m_depthBits; }
    RenderTextureFormat Format() const { return m_format; }
    // Not saved with the scene, nor shown in it.
    bool HideAndDontSave() const { return m_hideAndDontSave; }
    void SetHideAndDontSave(bool hide) { m_hideAndDontSave = hide; }
    bool IsCreated() const { return !m_released; }
    // Discards the contents.
    void Release()
    {
        m_released = true;
        Fill(Color::Clear());
    }

private:
    int m_depthBits;
    RenderTextureFormat m_format;
    bool m_hideAndDontSave = false;
    bool m_released = false;
};

inline RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture2D(width, height)
    , m_depthBits(depthBits)
    , m_format(format)
{
}

} // namespace engine
