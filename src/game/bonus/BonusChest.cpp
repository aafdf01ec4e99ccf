/*
 * Holds the chest's single field table, built on the first call to Fields and shared afterwards.
 */
#include "game/bonus/BonusChest.h"

namespace Game {

const engine::FieldTable<BonusChest>& BonusChest::Fields()
{
    static const engine::FieldTable<BonusChest> table;
    return table;
}

void BonusChest::PlayKickAnimation(std::function<void()>) {}
void BonusChest::StopKickAnimation() {}

} // namespace Game
