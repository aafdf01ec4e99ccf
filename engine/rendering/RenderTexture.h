#pragma once

#include <string>

namespace engine {

enum class RenderTextureFormat { Default, DefaultHDR, ARGB32 };

// A render target as the game sees it: a size and a format. Nothing is drawn into it.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits = 0, RenderTextureFormat format = RenderTextureFormat::Default);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int DepthBits() const { return m_depthBits; }
    RenderTextureFormat Format() const { return m_format; }
    // Not saved with the scene, nor shown in it.
    bool HideAndDontSave() const { return m_hideAndDontSave; }
    void SetHideAndDontSave(bool hide) { m_hideAndDontSave = hide; }
    bool IsCreated() const { return !m_released; }
    void Release() { m_released = true; }

private:
    int m_width;
    int m_height;
    int m_depthBits;
    RenderTextureFormat m_format;
    bool m_hideAndDontSave = false;
    bool m_released = false;
};

inline RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : m_width(width)
    , m_height(height)
    , m_depthBits(depthBits)
    , m_format(format)
{
}

} // namespace engine
