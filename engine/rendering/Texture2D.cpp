/*
 * Keeps a picture in one row-by-row array and reads it by pixel or blended between pixels. Reads
 * beyond the edge take the edge pixel, while writes there are dropped.
 */
#include "engine/rendering/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Sizes below 1 become 1, so there is an edge pixel to clamp to. The array is sized from the
// members, which must stay declared before it.
Texture2D::Texture2D(int width, int height, Color fill)
    : m_width(std::max(width, 1))
    , m_height(std::max(height, 1))
    , m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), fill)
{
}

Color Texture2D::GetPixel(int x, int y) const
{
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& color)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)] = color;
}

Color Texture2D::GetPixelBilinear(float u, float v) const
{
    // Pixel centres lie at halves: with a width of 4, u = 0.5 gives 1.5, midway between pixels 1
    // and 2.
    const float x = u * static_cast<float>(m_width) - 0.5f;
    const float y = v * static_cast<float>(m_height) - 0.5f;
    // Floor, not truncation, keeps the fraction positive: u = 0 gives -0.5, so x0 is -1 and tx
    // 0.5, and both reads clamp to pixel 0.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float tx = x - static_cast<float>(x0);
    const float ty = y - static_cast<float>(y0);
    const Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(bottom, top, ty);
}

} // namespace engine
