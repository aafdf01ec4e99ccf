#pragma once

#include "game/fighters/PosedPerson.h"
#include "game/fighters/posing/DummyPositionStorage.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvex::Modules::Rewards {
class RewardsResourcesManager;
}

namespace Game {

// A bot: a random skin from its list, a random nickname, and the weapon set and pose of its
// stored pose, taken when the level asks.
class Enemy : public PosedPerson {
public:
    engine::Event<> EnemyPoseChangeEvent;
    std::function<void()> CallbackWeaponInited;

    void Inject(engine::Injector& injector) override;

    std::string Nickname() const override { return m_botNickname; }
    bool IsMe() const override { return false; }
    bool ShowOnPreview() const { return m_showOnPreview; }
    DummyPositionStorage* PositionStorage() const { return m_positionStorage.Get(); }

    void Init(engine::Transform* endPoint) override;
    void OnMeshReady() override;
    void ResetState() override;

    void SetupWeaponSet(std::function<void()> callbackWeaponInit);
    // Waits while the bot is inactive, then takes the stored pose over the configured time.
    void SetPose(float delay, std::function<void()> eventFinished);

    static const engine::FieldTable<Enemy>& Fields();

private:
    void InitPersonMesh();
    void OnWeaponInitialized(PersonMesh& mesh);
    void StartPoseRoutine(float delay, std::function<void()> eventFinished);
    static engine::Routine WaitActiveThenPose(engine::Ref<Enemy> self, float delay, std::function<void()> eventFinished);
    engine::Routine SetPoseCoroutine(float delay, float duration, std::function<void()> eventFinished);
    void SetRigWeight(float weight) const;

    engine::Ref<DummyPositionStorage> m_positionStorage;
    // Skin ids of the catalogue; an empty or unknown id keeps the template's skin.
    std::vector<std::string> m_randomSkins;
    bool m_showOnPreview = true;
    std::string m_botNickname;
    engine::RoutineHandle m_setPoseCoroutine;
    std::optional<DummyPositionStorage::DummyPositionStorageItem> m_tempPositionStorageItem;
    engine::AssetReference m_skinReference;
    Orvex::Modules::Rewards::RewardsResourcesManager* m_rewardsResourcesManager = nullptr;
};

} // namespace Game
