#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

namespace Game {

class Enemy;

// Marks a body part that can pick up bonus items; a bot's parts know their bot and pick up none.
class InteractionWithBonusItem : public engine::Behaviour {
public:
    // The bot this part belongs to; none on the player's fighter.
    Game::Enemy* Enemy() const;

    static const engine::FieldTable<InteractionWithBonusItem>& Fields();

protected:
    void Start() override;

private:
    engine::Ref<Game::Enemy> m_enemy;
};

} // namespace Game
