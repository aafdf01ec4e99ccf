#pragma once

#include "game/fighters/items/BaseHandItem.h"

#include "engine/core/Transform.h"

namespace engine {
class LineRenderer;
}

namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}

namespace Game {

class FightLevelInfo;

// A weapon: the aim line, the weapon operations a level drives, and the clash with other weapons.
class WeaponController : public BaseHandItem {
public:
    void Inject(engine::Injector& injector) override;

    engine::Transform* HandDummy() const { return m_handDummy.Get(); }
    // Where the aim line starts: the weapon itself.
    virtual engine::Transform& StartTrajectoryDraw() { return GetTransform(); }
    // A plain melee weapon has nothing to prepare, use or reset.
    virtual void PrepareWeapon() {}
    virtual void UseWeapon() {}
    virtual void ResetWeapon() {}
    void DrawTrajectory();

    // Held in a hand, or flying on its own (projectiles say so).
    bool IsInPlay() const;
    // The weapon clash, run for this weapon against the collider it began to touch.
    void ClashWith(engine::Collider& other);

    static const engine::FieldTable<WeaponController>& Fields();

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    virtual bool IsFlyingProjectile() const { return false; }

private:
    engine::Ref<engine::Transform> m_handDummy;
    engine::Ref<engine::LineRenderer> m_trajectoryLine;
    float m_trajectoryDrawDistance = 2.0f;
    Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* m_gameData = nullptr;
    engine::Ref<FightLevelInfo> m_fightLevelInfo;
};

} // namespace Game
