/*
 * Estimates the size of a label from its string alone and marks the layout dirty when that size
 * changes. MeasureLines counts in font sizes, and Measure scales the result, so a new text or font
 * size both lead through Measure.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view SpriteTag = "<sprite";

// Line widths in font sizes.
struct Measurement {
    float widest = 0.0f;
    int lines = 0;
};

// For "ab" followed by one closed sprite tag the line is 0.5 + 0.5 + 1 = 2 font sizes, so 72 wide
// and 43.2 high at size 36. A trailing newline counts as one more, empty line.
Measurement MeasureLines(std::string_view text)
{
    Measurement measured;
    if (text.empty()) return measured;
    measured.lines = 1;
    float line = 0.0f;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            measured.widest = std::max(measured.widest, line);
            line = 0.0f;
            ++measured.lines;
            ++i;
            continue;
        }
        if (text.compare(i, SpriteTag.size(), SpriteTag) == 0) {
            const std::size_t close = text.find('>', i);
            // A tag that is never closed falls through and is measured as ordinary characters.
            if (close != std::string_view::npos) {
                line += Text::SpriteAdvance;
                i = close + 1;
                continue;
            }
        }
        // Continuation bytes of a UTF-8 sequence take no room of their own.
        if ((c & 0xC0) != 0x80) line += Text::GlyphAdvance;
        ++i;
    }
    // The last line has no newline to record its width.
    measured.widest = std::max(measured.widest, line);
    return measured;
}

} // namespace

void Text::SetText(std::string text)
{
    if (text == m_text) return;
    m_text = std::move(text);
    Measure();
}

void Text::SetFontSize(float size)
{
    if (size == m_fontSize) return;
    m_fontSize = size;
    Measure();
}

void Text::Measure()
{
    const Measurement measured = MeasureLines(m_text);
    const glm::vec2 size{measured.widest * m_fontSize, static_cast<float>(measured.lines) * LineSpacing * m_fontSize};
    // An unchanged size leaves the layout alone, for instance when one letter replaces another.
    if (size == m_preferredSize) return;
    m_preferredSize = size;
    SetLayoutDirty();
}

} // namespace engine

namespace engine {

const FieldTable<Text>& Text::Fields()
{
    static const auto table = FieldTable<Text>{Graphic::Fields()}.Add("m_Text", &Text::m_text).Add("m_FontSize", &Text::m_fontSize);
    return table;
}

} // namespace engine
