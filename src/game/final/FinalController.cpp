#include "game/final/FinalController.h"

#include "game/fighters/Player.h"
#include "game/final/FinalTargetController.h"
#include "game/final/FinalTargetPart.h"
#include "game/final/catapult/CatapultController.h"

// Shell: the final-stage work fills these in.
namespace Game {

engine::Transform* FinalController::CatapultTransform() const
{
    return m_catapultController ? &m_catapultController->GetTransform() : nullptr;
}

FinalTargetController* FinalController::TargetController() const { return m_finalTargetController.Get(); }

double FinalController::SoftMoneyProfit() const { return m_finalTargetController ? m_finalTargetController->SoftMoneyProfit() : 0.0; }
void FinalController::Init(bool) {}
void FinalController::ShowCatapult() {}
void FinalController::ShowFinalTarget() {}
void FinalController::SetPlayer(Player&, bool) {}
void FinalController::ThrowPerson(float) {}
void FinalController::Reinit() {}
void FinalController::Dispose() {}

const engine::FieldTable<FinalController>& FinalController::Fields()
{
    static const engine::FieldTable<FinalController> table;
    return table;
}

} // namespace Game
