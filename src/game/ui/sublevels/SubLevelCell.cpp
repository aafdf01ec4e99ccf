/*
 * Dresses one cell of the sub-level strip. Setup and SetupDots differ only in the text they pass
 * to SetupBackground, which derives one stage and applies it to background, animator and label.
 * The completion animation runs apart from this, as a routine whose handle is kept so that a newer
 * call can replace it.
 */
#include "game/ui/sublevels/SubLevelCell.h"

#include "game/ui/zones/MaskableGraphicExt.h"
#include "game/ui/zones/ZonesConfig.h"

#include "engine/assets/RefCodec.h"
#include "engine/di/Injector.h"

#include <string>
#include <utility>

namespace Game::UI {

const engine::FieldTable<SubLevelCell>& SubLevelCell::Fields()
{
    static const auto table = engine::FieldTable<SubLevelCell>{LevelProgressCell::Fields()}.Add("m_animator", &SubLevelCell::m_animator);
    return table;
}

void SubLevelCell::Inject(engine::Injector& injector)
{
    injector.Get(m_zonesConfig);
}

void SubLevelCell::Setup(int number, int subLevelIndex, int levelIndex)
{
    SetupBackground(number, subLevelIndex, levelIndex, std::to_string(number));
}

void SubLevelCell::SetupDots(int number, int subLevelIndex, int levelIndex)
{
    SetupBackground(number, subLevelIndex, levelIndex, HiddenNumbersText);
}

void SubLevelCell::SetupBackground(int number, int subLevelIndex, int levelIndex, std::string text)
{
    const Stage stage = StageOf(number, subLevelIndex);
    engine::Image* background = SwitchBackground(stage);
    // A coming cell keeps its background untinted, as does any cell whose stage image or zones
    // config is absent.
    if (background && stage != Stage::Next && m_zonesConfig) MaskableGraphicExt::SetupBgGradient(*background, levelIndex, *m_zonesConfig);
    if (engine::Animator* animator = m_animator.Get()) {
        // Both flags are written on every setup, so a cell reused for another number does not keep
        // its former state.
        animator->SetBool(IsCurrentBool, stage == Stage::Current);
        animator->SetBool(IsCompletedBool, stage == Stage::Prev);
    }
    ShowLabel(stage, std::move(text));
}

void SubLevelCell::ShowCompleteAnimation(float delay)
{
    // Must come before the handle is overwritten; otherwise the earlier routine could no longer be
    // stopped and would fire its trigger as well.
    StopRoutine(m_showCompleteAnimationCoroutine);
    m_showCompleteAnimationCoroutine = StartRoutine(CompleteAnimation(delay));
}

engine::Routine SubLevelCell::CompleteAnimation(float delay)
{
    if (delay > 0.0f) co_await engine::Seconds{delay};
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(CompletedTrigger);
    m_showCompleteAnimationCoroutine = {};
}

} // namespace Game::UI
