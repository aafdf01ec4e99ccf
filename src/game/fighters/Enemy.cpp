/*
 * Sets a bot up in stages: Init records the stored pose and picks a skin, and the mesh, once
 * ready, receives that pose, a nickname and a rig with no weight. SetPose then waits until the bot
 * is active and set up, attaches the weapons and blends the rig to full weight. The position
 * storage links the stages: it starts as the template's and is replaced by one on the mesh's rig.
 */
#include "game/fighters/Enemy.h"

#include "features/shop/configs/PersonSkinShopItemConfig.h"
#include "game/fighters/bots/NameManager.h"
#include "game/fighters/posing/LegDummy.h"
#include "game/fighters/posing/IKController.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/data/GameDataModel.h"

#include "modules/rewards/RewardsResourcesManager.h"

#include "engine/assets/RefCodec.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"

namespace Game {
namespace {

// Used when there are no game settings to give a duration.
constexpr float DefaultSetPoseDuration = 2.0f;

} // namespace

void Enemy::Inject(engine::Injector& injector)
{
    PersonBase::Inject(injector);
    // Optional: without the manager Init skips the random skin.
    injector.GetOptional(m_rewardsResourcesManager);
}

void Enemy::Init(engine::Transform* endPoint)
{
    PersonBase::Init(endPoint);
    const DummyPositionStorage* storage = m_positionStorage.Get();
    // Prepared with or without a skin: a skin loaded later takes the stored pose all the same.
    if (storage) {
        DummyPositionStorage::DummyPositionStorageItem item;
        item.Enemy = this;
        item.WeaponSet = storage->WeaponSet();
        item.DummyPositionConfig = storage->DummyPositionConfig();
        for (const AvatarIKDummy* dummy : GetSceneObject().GetComponentsInChildren<AvatarIKDummy>(true))
            item.AvatarIKRotationEulerOffsets.push_back(dummy->RotationEulerOffset());
        // Kept until a mesh brings its rig, which InitPersonMesh then fills in.
        m_tempPositionStorageItem = std::move(item);
    }
    if (!m_randomSkins.empty()) {
        const int index = engine::Engine::Current().Random().Range(0, static_cast<int>(m_randomSkins.size()));
        const std::string& id = m_randomSkins[static_cast<std::size_t>(index)];
        // No manager, an empty id or an unknown one all give null, and the mesh already present is
        // used.
        const auto* skin = m_rewardsResourcesManager && !id.empty()
            ? m_rewardsResourcesManager->GetGiftConfig<PersonSkinShopItemConfig>(id)
            : nullptr;
        if (skin) {
            SetCurrentPersonSkin(skin);
            m_skinReference = skin->PrefabReference;
            LoadMesh(m_skinReference);
            // Leaves before the direct OnMeshReady call below, so the template's mesh is not set
            // up as well.
            return;
        }
    }
    if (GetPersonMesh()) OnMeshReady();
}

void Enemy::OnMeshReady()
{
    PersonBase::OnMeshReady();
    InitPersonMesh();
}

void Enemy::InitPersonMesh()
{
    auto* gameData = GameData();
    // The name is drawn before the mesh is checked, so even a bot without a mesh has one. Adding
    // it to IgnoreNames keeps later draws from being offered it.
    m_botNickname = NameManager::GetRandomName(NameManager::NICKNAME_LENGTH_MAX, gameData ? &gameData->IgnoreNames : nullptr);
    if (gameData) gameData->IgnoreNames.insert(m_botNickname);
    PersonMesh* mesh = GetPersonMesh();
    // Leaves the bot uninitialised here, so a pose asked for keeps waiting.
    if (!mesh) return;
    IKController* rig = mesh->Controller();
    if (m_tempPositionStorageItem && rig) {
        m_tempPositionStorageItem->IKController = rig;
        auto* storage = rig->GetSceneObject().AddComponent<DummyPositionStorage>();
        // The prepared item is passed on without being moved from, so a later mesh can receive it
        // too.
        storage->SetDummyPositionStorageItem(*m_tempPositionStorageItem);
        // From here on the weapon set and the pose come from the storage on the rig's object.
        m_positionStorage = storage;
    }
    for (LegDummy* leg : mesh->GetSceneObject().GetComponentsInChildren<LegDummy>(true)) leg->SetHintsInverse(true);
    mesh->Setup(this);
    if (rig) {
        rig->Init(this);
        // The rig has no influence until SetPoseCoroutine raises its weight.
        rig->SetIKWeight(0.0f);
    }
    // Comes last: it ends the wait at the top of SetPoseCoroutine, which needs the mesh and
    // storage prepared above.
    SetInited(true);
}

void Enemy::ResetState()
{
    PersonBase::ResetState();
    if (DummyPositionStorage* storage = m_positionStorage.Get()) storage->SetDummyToSaveLocalPositions();
}

void Enemy::SetupWeaponSet(std::function<void()> callbackWeaponInit)
{
    const DummyPositionStorage* storage = m_positionStorage.Get();
    PersonMesh* mesh = GetPersonMesh();
    // With no storage, weapon set or mesh, the callback is neither stored nor called.
    if (!storage || !storage->WeaponSet() || !mesh) return;
    CallbackWeaponInited = std::move(callbackWeaponInit);
    // Subscribed first: a set already loaded is attached inside SetupWeapons.
    auto connection = std::make_shared<engine::Connection>();
    // The handler has to release a connection that is assigned only once Connect returns, so both
    // share it through a pointer. The Ref lets it notice that the bot is gone.
    const engine::Ref<Enemy> self(this);
    *connection = mesh->EventWeaponInitialized.Connect(*this, [self, connection](PersonMesh& initialized) {
        // Released on the first event, so one request gives one OnWeaponInitialized.
        connection->Release();
        if (Enemy* live = self.Get()) live->OnWeaponInitialized(initialized);
    });
    mesh->SetupWeapons(*storage->WeaponSet());
}

void Enemy::OnWeaponInitialized(PersonMesh& mesh)
{
    // Set up again, as the mesh now has its weapons; InitPersonMesh did it before they were
    // attached.
    mesh.Setup(this);
    if (CallbackWeaponInited) CallbackWeaponInited();
}

void Enemy::SetPose(float delay, std::function<void()> eventFinished)
{
    SetTrigger("pose");
    // Not one of the bot's own routines: those stop while it is inactive, and this one waits for that to end.
    engine::Engine::Current().Routines().Start(WaitActiveThenPose(this, delay, std::move(eventFinished)));
}

// If the bot disappears during the wait, the loop ends and neither the pose nor eventFinished
// follows.
engine::Routine Enemy::WaitActiveThenPose(engine::Ref<Enemy> self, float delay, std::function<void()> eventFinished)
{
    while (self && !self->GetSceneObject().ActiveInHierarchy()) co_await engine::NextFrame{};
    if (Enemy* live = self.Get()) live->StartPoseRoutine(delay, std::move(eventFinished));
}

void Enemy::StartPoseRoutine(float delay, std::function<void()> eventFinished)
{
    // A new pose replaces one still running, whose eventFinished is then not called.
    if (m_setPoseCoroutine) StopRoutine(m_setPoseCoroutine);
    const float duration = Settings() ? Settings()->EnemySetPoseDuration() : DefaultSetPoseDuration;
    m_setPoseCoroutine = StartRoutine(SetPoseCoroutine(delay, duration, std::move(eventFinished)));
}

void Enemy::SetRigWeight(float weight) const
{
    const PersonMesh* mesh = GetPersonMesh();
    if (IKController* rig = mesh ? mesh->Controller() : nullptr) rig->SetIKWeight(weight);
}

engine::Routine Enemy::SetPoseCoroutine(float delay, float duration, std::function<void()> eventFinished)
{
    while (!IsInited()) co_await engine::NextFrame{};
    // Needs the mesh, so it follows the wait for initialisation. The delay starts after the
    // weapons are requested.
    SetupWeaponSet(nullptr);
    if (delay > 0.0f) co_await engine::Seconds{delay};
    if (DummyPositionStorage* storage = m_positionStorage.Get()) storage->SetDummyToSaveLocalPositions();
    float passed = 0.0f;
    // With a duration of 2 seconds and frames of 0.5, the weights are 0, 0.25, 0.5 and 0.75, and
    // the line after the loop sets 1.
    while (passed < duration) {
        SetRigWeight(passed / duration);
        co_await engine::NextFrame{};
        passed += engine::Engine::Current().Time().DeltaTime();
    }
    // The loop stops short of full weight. A duration of zero or less skips it, without dividing,
    // and lands here at once.
    SetRigWeight(1.0f);
    if (eventFinished) eventFinished();
    EnemyPoseChangeEvent.Raise();
    // Cleared so that the next pose does not try to stop a finished routine.
    m_setPoseCoroutine = {};
}

const engine::FieldTable<Enemy>& Enemy::Fields()
{
    // Built on the first call and then shared. It starts from the fields of PersonBase and adds
    // the three the template sets; the nickname, routine handle and prepared item are runtime
    // state and stay out.
    static const auto table = engine::FieldTable<Enemy>{PersonBase::Fields()}
                                  .Add("m_positionStorage", &Enemy::m_positionStorage)
                                  .Add("m_randomSkins", &Enemy::m_randomSkins)
                                  .Add("m_showOnPreview", &Enemy::m_showOnPreview);
    return table;
}

} // namespace Game
