#include "game/final/FinalTargetPart.h"

// Shell: the final-target work fills these in.
namespace Game {

void FinalTargetPart::Init() {}
void FinalTargetPart::DestroyPart() {}
void FinalTargetPart::PlayExplosion() {}
void FinalTargetPart::ChangeView(float, float, const FinalTargetsConfig&) {}
void FinalTargetPart::OnCollisionEnter(const engine::Collision&) {}

const engine::FieldTable<FinalTargetPart>& FinalTargetPart::Fields()
{
    static const engine::FieldTable<FinalTargetPart> table;
    return table;
}

} // namespace Game
