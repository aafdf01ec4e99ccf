/*
 * Holds the wall's field table as a function-local static: the first call to Fields builds it, and
 * later calls return the same object.
 */
#include "game/bonus/Wall.h"

namespace Game {

const engine::FieldTable<Wall>& Wall::Fields()
{
    static const engine::FieldTable<Wall> table;
    return table;
}

void Wall::Inject(engine::Injector&) {}
void Wall::Init(int, engine::ParticleSystem*) {}
void Wall::DeInit() {}
void Wall::SetWallSelected(bool) {}
void Wall::SetPersonActive(bool) {}
void Wall::Tick(bool) {}
void Wall::CheckCorrectDummies() {}

} // namespace Game
