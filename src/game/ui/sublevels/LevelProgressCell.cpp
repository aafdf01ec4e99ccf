/*
 * Gives a numbered cell the look of its stage. StageOf derives the stage from the cell's number
 * and the current index, SwitchBackground picks the image and ShowLabel the text and its colour. A
 * derived cell should pass the same stage to both, so that background and label agree.
 */
#include "game/ui/sublevels/LevelProgressCell.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/serialization/codecs/ColorCodec.h"

#include <utility>

namespace Game::UI {

const engine::FieldTable<LevelProgressCell>& LevelProgressCell::Fields()
{
    static const auto table = engine::FieldTable<LevelProgressCell>{}
                                  .Add("m_prevLevelBgImage", &LevelProgressCell::m_prevLevelBgImage)
                                  .Add("m_currentLevelBgImage", &LevelProgressCell::m_currentLevelBgImage)
                                  .Add("m_nextLevelBgImage", &LevelProgressCell::m_nextLevelBgImage)
                                  .Add("m_levelText", &LevelProgressCell::m_levelText)
                                  .Add("m_levelTextColorDefault", &LevelProgressCell::m_levelTextColorDefault)
                                  .Add("m_levelTextColorNext", &LevelProgressCell::m_levelTextColorNext);
    return table;
}

// The number is 1-based and the index 0-based, hence the + 1: with index 2, numbers 1 and 2 are
// Prev, 3 is Current and 4 is Next.
LevelProgressCell::Stage LevelProgressCell::StageOf(int number, int currentIndex)
{
    if (number < currentIndex + 1) return Stage::Prev;
    return number == currentIndex + 1 ? Stage::Current : Stage::Next;
}

engine::Image* LevelProgressCell::SwitchBackground(Stage stage)
{
    engine::Image* chosen = nullptr;
    // All three images are visited even after a match, because a cell set up again must have its
    // former background switched off.
    for (const auto& [image, imageStage] : {std::pair{&m_prevLevelBgImage, Stage::Prev}, {&m_currentLevelBgImage, Stage::Current}, {&m_nextLevelBgImage, Stage::Next}}) {
        engine::Image* live = image->Get();
        if (!live) continue;
        live->GetSceneObject().SetActive(imageStage == stage);
        if (imageStage == stage) chosen = live;
    }
    return chosen;
}

void LevelProgressCell::ShowLabel(Stage stage, std::string text)
{
    engine::Text* label = m_levelText.Get();
    if (!label) return;
    // Finished and current steps share the default colour; only coming steps differ.
    label->SetColor(stage == Stage::Next ? m_levelTextColorNext : m_levelTextColorDefault);
    label->SetText(std::move(text));
}

} // namespace Game::UI
