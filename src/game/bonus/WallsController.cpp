/*
 * Keeps one field table for the class, built on first use and returned by reference to later
 * callers.
 */
#include "game/bonus/WallsController.h"

namespace Game {

const engine::FieldTable<WallsController>& WallsController::Fields()
{
    static const engine::FieldTable<WallsController> table;
    return table;
}

void WallsController::Init() {}
bool WallsController::TryIncreaseWall() { return false; }
void WallsController::DeInit() {}

} // namespace Game
