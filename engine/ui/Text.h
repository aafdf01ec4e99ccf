#pragma once

#include "engine/serialization/FieldTable.h"

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

// A label. The string is kept exactly as given, inline sprite tags such as "<sprite name=coin>"
// or "<sprite index=0>" included. Nothing is drawn, so the preferred size is worked out from a
// fixed advance: each character (UTF-8 code point) is half the font size wide, each sprite tag one
// font size, and lines are 1.2 font sizes apart.
class Text final : public Graphic, public ILayoutElement {
public:
    static const FieldTable<Text>& Fields();
    static constexpr float GlyphAdvance = 0.5f;
    static constexpr float SpriteAdvance = 1.0f;
    static constexpr float LineSpacing = 1.2f;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    Alignment GetAlignment() const { return m_alignment; }
    void SetAlignment(Alignment alignment) { m_alignment = alignment; }

    // Width of the longest line, height of all lines; zero for an empty string.
    glm::vec2 PreferredTextSize() const { return m_preferredSize; }

    float MinSize(Axis) const override { return 0.0f; }
    float PreferredSize(Axis axis) const override { return m_preferredSize[AxisIndex(axis)]; }
    float FlexibleSize(Axis) const override { return -1.0f; }

protected:
    // Templates and copies write the text without SetText, so it is measured here.
    void OnEnable() override
    {
        Measure();
        SetLayoutDirty();
    }
    void OnDisable() override { SetLayoutDirty(); }

private:
    void Measure();

    std::string m_text;
    float m_fontSize = 36.0f;
    Alignment m_alignment = Alignment::UpperLeft;
    glm::vec2 m_preferredSize{0.0f};
};

} // namespace engine
