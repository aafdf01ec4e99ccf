#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <vector>

namespace engine {
class ParticleSystem;
class SceneObject;
} // namespace engine

namespace Game {

class DummyController;
class DummyPositionStorage;
class PersonMesh;

// One wall of a bonus level: a projected figure shows the pose whose handles fit the wall's
// holes; the player drags each pose handle into its hole, and the wall reports when all fit.
class Wall : public engine::Behaviour {
public:
    // Every handle of the player sits in its hole.
    engine::Event<> OnPositionAcceptEvent;

    void Inject(engine::Injector& injector) override;

    void Init(int index, engine::ParticleSystem* correctParticle);
    void DeInit();
    void SetWallSelected(bool isSelect);
    // Shows or hides the projected figure; showing counts every player handle as not placed.
    void SetPersonActive(bool isActive);
    // Every frame while the fighter approaches or stands at this wall.
    void Tick(bool isIK);
    // Accepts, without the snap move, every handle that already sits in its hole.
    void CheckCorrectDummies();

    // The projected figure's handles.
    const std::vector<engine::Ref<DummyController>>& DummyControllers() const { return m_dummyControllers; }

    static const engine::FieldTable<Wall>& Fields();

private:
    engine::Ref<PersonMesh> m_personMesh;
    engine::Ref<DummyPositionStorage> m_storage;
    engine::Ref<engine::SceneObject> m_fade;
    std::vector<engine::Ref<DummyController>> m_dummyControllers;
};

} // namespace Game
