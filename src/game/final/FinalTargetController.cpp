#include "game/final/FinalTargetController.h"

#include "game/final/FinalTargetPart.h"

// Shell: the final-target work fills these in.
namespace Game {

const std::vector<engine::Ref<FinalTargetPart>>& FinalTargetController::FinalTargetParts() { return m_finalTargetParts; }
void FinalTargetController::Init() {}
void FinalTargetController::ShowTarget() {}
void FinalTargetController::Dispose() {}
void FinalTargetController::ChangeTransform() {}
void FinalTargetController::HighlightTarget(int, FinalTargetsConfig&, bool) {}
void FinalTargetController::OnPersonCollision(FinalTargetPart&) {}

const engine::FieldTable<FinalTargetController>& FinalTargetController::Fields()
{
    static const engine::FieldTable<FinalTargetController> table;
    return table;
}

} // namespace Game
