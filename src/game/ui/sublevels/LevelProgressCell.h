#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game::UI {

// A numbered cell of a progress strip: one background each for a finished, the current and a
// coming step, and a number label coloured apart for coming steps.
class LevelProgressCell : public engine::Behaviour {
public:
    enum class Stage : int { Prev = 0, Current = 1, Next = 2 };

    static const engine::FieldTable<LevelProgressCell>& Fields();

    // Where number (1-based) stands against the current index (0-based).
    static Stage StageOf(int number, int currentIndex);

protected:
    // Switches the stage's background on and the others off; none when the template lacks it.
    engine::Image* SwitchBackground(Stage stage);
    void ShowLabel(Stage stage, std::string text);

private:
    engine::Ref<engine::Image> m_prevLevelBgImage;
    engine::Ref<engine::Image> m_currentLevelBgImage;
    engine::Ref<engine::Image> m_nextLevelBgImage;
    engine::Ref<engine::Text> m_levelText;
    engine::Color m_levelTextColorDefault = engine::Color::White();
    engine::Color m_levelTextColorNext = engine::Color::White();
};

// The text of a "..." cell.
inline constexpr const char* HiddenNumbersText = "...";

} // namespace Game::UI
