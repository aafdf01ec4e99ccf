#pragma once

#include "game/ui/sublevels/LevelProgressCell.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/serialization/FieldTable.h"

#include <string>

namespace Game::UI {

class ZonesConfig;

// One cell of the sub-level strip. Finished and current cells are tinted with the gradient of
// the zone of the level being played; the animator hears "is_current", "is_completed" and, when
// the cell's sub-level has just been finished, "completed".
class SubLevelCell : public LevelProgressCell {
public:
    static constexpr const char* IsCurrentBool = "is_current";
    static constexpr const char* IsCompletedBool = "is_completed";
    static constexpr const char* CompletedTrigger = "completed";

    static const engine::FieldTable<SubLevelCell>& Fields();

    void Inject(engine::Injector& injector) override;

    // Sub-level `number` (1-based) against the current sub-level index; levelIndex picks the zone.
    void Setup(int number, int subLevelIndex, int levelIndex);
    // A "..." cell standing for the hidden sub-level `number`.
    void SetupDots(int number, int subLevelIndex, int levelIndex);
    // Sets "completed" after `delay` seconds of game time (at once for 0 or less); a completion
    // still waiting on this cell is dropped.
    void ShowCompleteAnimation(float delay);

private:
    void SetupBackground(int number, int subLevelIndex, int levelIndex, std::string text);
    engine::Routine CompleteAnimation(float delay);

    engine::Ref<engine::Animator> m_animator;
    engine::RoutineHandle m_showCompleteAnimationCoroutine;
    ZonesConfig* m_zonesConfig = nullptr;
};

} // namespace Game::UI
