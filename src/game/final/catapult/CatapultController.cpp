#include "game/final/catapult/CatapultController.h"

#include "game/fighters/Player.h"
#include "game/final/FinalTargetPart.h"

// Shell: the catapult work fills these in.
namespace Game {

void CatapultController::Init() {}
void CatapultController::Reinit() {}
void CatapultController::Show() {}
void CatapultController::SetPlayer(Player&, bool) {}
void CatapultController::ThrowPerson(FinalTargetPart*, const FinalTargetsConfig::ThrowPowerItem&) {}
void CatapultController::TryDisableSequence() {}
void CatapultController::Dispose() {}

const engine::FieldTable<CatapultController>& CatapultController::Fields()
{
    static const engine::FieldTable<CatapultController> table;
    return table;
}

} // namespace Game
