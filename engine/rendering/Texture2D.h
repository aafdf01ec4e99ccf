#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

// A picture held on the CPU: pixels row by row from the bottom left.
class Texture2D {
public:
    Texture2D(int width, int height, Color fill = Color::Clear());

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Coordinates outside the picture are clamped to its edge.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void Fill(const Color& color) { std::fill(m_pixels.begin(), m_pixels.end(), color); }
    // Bilinear between the four nearest pixel centres; u and v run 0..1 across the picture.
    Color GetPixelBilinear(float u, float v) const;

private:
    std::string m_name;
    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
};

} // namespace engine
