/*
 * Finds the Enemy above this object in the hierarchy once, at start, and hands it out from then
 * on.
 */
#include "game/fighters/bonus/InteractionWithBonusItem.h"

#include "game/fighters/Enemy.h"

#include "engine/core/SceneObject.h"

namespace Game {

Game::Enemy* InteractionWithBonusItem::Enemy() const
{
    return m_enemy.Get();
}

void InteractionWithBonusItem::Start()
{
    // This is the only lookup, so Enemy() gives null until Start has run, and afterwards too when
    // no parent has the component.
    m_enemy = GetSceneObject().GetComponentInParent<Game::Enemy>(true);
}

const engine::FieldTable<InteractionWithBonusItem>& InteractionWithBonusItem::Fields()
{
    static const engine::FieldTable<InteractionWithBonusItem> table;
    return table;
}

} // namespace Game
