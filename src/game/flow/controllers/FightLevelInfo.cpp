/*
 * Runs a fight sub-level from placing the fighters to deciding the outcome. Once the sub-level
 * starts, the fighters move from their menu positions while the camera visits the enemies' poses
 * and then the player's; choosing a weapon set unlocks pose dragging. OnPush fades the poses out
 * and starts the run, ApproachStep slows time and triggers the strikes, and a death or an arrival
 * leads to ShowLevelResult. Steps hand over through callbacks; the reposition alone is driven by
 * Update. m_enemies keeps the whole line-up, while m_activeEnemies shrinks with deaths.
 */
#include "game/flow/controllers/FightLevelInfo.h"

#include "game/cameras/CameraStatesManager.h"
#include "game/cameras/CamerasManager.h"
#include "game/cameras/silhouettes/DamagingObjectsSilhouetteBounds.h"
#include "game/cameras/silhouettes/SilhouetteCamerasManager.h"
#include "game/fighters/Enemy.h"
#include "game/fighters/FighterTypes.h"
#include "game/fighters/Player.h"
#include "game/fighters/items/BaseHandItem.h"
#include "game/fighters/items/ProjectileWeaponController.h"
#include "game/fighters/movement/PersonConfig.h"
#include "game/fighters/movement/PersonMovement.h"
#include "game/fighters/posing/DummyManager.h"
#include "game/fighters/posing/IKController.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/flow/StateManagerProxy.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/session/SessionArgs.h"
#include "game/flow/states/CustomLevelCompleteState.h"
#include "game/flow/states/CustomMenuState.h"
#include "game/flow/states/SubLevelStartState.h"
#include "game/ui/GamePanel.h"
#include "game/ui/MenuPanelData.h"

#include "features/results/MoneyProfitData.h"
#include "framework/helpers/Layers.h"
#include "framework/ui/GameUIPanels.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/CoroutineUtility.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/assets/RefCodec.h"
#include "engine/di/Injector.h"
#include "engine/serialization/codecs/GlmCodecs.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

using Orvex::GameCore::BaseGameState;
using Orvex::GameCore::SubLevelStartState;

constexpr float EnemyPoseDelay = 1.0f;
// Both arrival limits are squared: 0.1 is met at about 0.32 units and 0.05 at about 0.22. Compare
// them with SqrDistance results, not with plain distances.
constexpr float PlayerArrivalSqrDistance = 0.1f;
constexpr float EnemyArrivalSqrDistance = 0.05f;
constexpr const char* DamagingObjectLayer = "DamagingObject";
constexpr const char* IgnoreRaycastLayer = "Ignore Raycast";
const glm::vec3 Back{0.0f, 0.0f, -1.0f};

float SqrDistance(const glm::vec3& a, const glm::vec3& b)
{
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

IKController* RigOf(const PersonBase& person)
{
    const PersonMesh* mesh = person.GetPersonMesh();
    return mesh ? mesh->Controller() : nullptr;
}

// A person without a mesh or controller counts as not at full weight, so ApproachStep treats such
// an enemy like one that ran.
bool IsRigAtFullWeight(const PersonBase& person)
{
    const IKController* rig = RigOf(person);
    return rig && rig->IsIK();
}

// The fallback of 0 puts a person without movement on the formation's anchor point.
float MoveOxOffsetOf(const PersonBase& person)
{
    const PersonMovement* movement = person.Movement();
    return movement ? movement->MoveOxOffset() : 0.0f;
}

void SetLayerOnAll(engine::SceneObject& object, const char* layerName)
{
    Modules::Core::Modules::Scripts::Extensions::Layers::SetLayerOnAll(object, engine::Layers::NameToLayer(layerName));
}

} // namespace

void FightLevelInfo::Inject(engine::Injector& injector)
{
    AbstractCustomLevelInfo::Inject(injector);
    // A required service that is not bound is recorded by name and makes HasStage false;
    // Initialize then returns before using either pointer. The cameras manager is optional and its
    // absence only makes Silhouettes return null.
    RequireStage(injector, m_metaGameState, "MetaGameState");
    RequireStage(injector, m_stateManagerProxy, "StateManagerProxy");
    injector.GetOptional(m_camerasManager);
}

const std::vector<engine::Ref<Enemy>>& FightLevelInfo::Enemies()
{
    // The list may already be filled through the field table; the child search is for when it is
    // empty.
    if (m_enemies.empty())
        for (Enemy* enemy : GetComponentsInChildren<Enemy>(true)) m_enemies.emplace_back(enemy);
    // The flag tells "not copied yet" from "all killed". Testing m_activeEnemies for emptiness
    // instead would bring dead enemies back into the list after the last kill.
    if (!m_hasActiveEnemies) {
        m_activeEnemies = m_enemies;
        m_hasActiveEnemies = true;
    }
    return m_enemies;
}

// Skips references whose enemy is gone, so the result can be shorter than m_activeEnemies, or
// empty.
FightLevelInfo::Persons FightLevelInfo::ActiveEnemyPersons() const
{
    Persons persons;
    for (const engine::Ref<Enemy>& enemy : m_activeEnemies)
        if (enemy) persons.emplace_back(enemy.Get());
    return persons;
}

std::function<void()> FightLevelInfo::Guarded(void (FightLevelInfo::*step)())
{
    // Fighters and tweens may outlive the level; a step of a level that is gone does nothing.
    return [self = engine::Ref<FightLevelInfo>(this), step] {
        if (self) (self.Get()->*step)();
    };
}

void FightLevelInfo::Initialize(Orvex::GameCore::LevelConfig* config)
{
    // PreInitialize has run by the time this call returns, so the enemy list is built and the
    // placement below replaces the spawn position it gave the player.
    AbstractCustomLevelInfo::Initialize(config);
    if (!HasStage()) return;
    CheckMainMenu();
    GetGameDataModel().IsFinalFailed = false;
    m_isTargetPos = false;
    if (HasPlatforms()) {
        SetPersonsToPlatform(*m_playerPlatform, *m_playerEndPoint, {Player().Get()});
        if (!Enemies().empty()) SetPersonsToPlatform(*m_enemyPlatform, *m_enemyEndPoint, Persons(m_enemies.begin(), m_enemies.end()));
    } else {
        PlaceAtMenuPositions();
    }
    if (SilhouetteCamerasManager* silhouettes = Silhouettes(); silhouettes && !m_enemies.empty()) silhouettes->SetupEnemies(m_enemies);
    // Set before the state check, because OnSubLevelStart ignores a start that comes while this is
    // false.
    m_isInited = true;
    CheckCurrentAnimatorState();
    // Each sub-level's offers exclude only what this sub-level shows.
    GetGameDataModel().Data().ExceptionInRandomItemId.clear();
    SetupDamagingObjects();
}

// Derives the platform angle and lift, shares them through PersonConfig, and gives enemies their
// end points and offsets. Without a player platform both values stay 0 and the end points are not
// moved.
void FightLevelInfo::PreInitialize()
{
    const glm::vec3 spawn = m_playerSpawnPoint ? m_playerSpawnPoint->Position() : glm::vec3(0.0f);
    const glm::quat rotation = engine::Transform::Euler({0.0f, 90.0f, 0.0f});
    float angle = 0.0f;
    float height = 0.0f;
    if (m_playerPlatform) {
        angle = m_playerPlatform->EulerAngles().z;
        // Height of the slope at the spawn's x, plus half the platform's thickness. With x = -10,
        // an angle of 30 degrees and a y scale of 1 this is 5.77 + 0.5 = 6.27. The absolute value
        // gives a slope tilted the other way the same lift.
        height = std::abs(spawn.x * std::tan(glm::radians(angle))) + m_playerPlatform->LocalScale().y * 0.5f;
        // The end points are raised here, whereas the spawn position is left as it is and the lift
        // reaches the persons as their up offset.
        for (engine::Transform* endPoint : {m_enemyEndPoint.Get(), m_playerEndPoint.Get()})
            if (endPoint) endPoint->SetPosition(endPoint->Position() + glm::vec3(0.0f, height, 0.0f));
    }
    GetPersonConfig().SetUpOffset(height);
    GetPersonConfig().SetAngle(angle);
    GetPlayer().GetTransform().SetPosition(spawn);
    GetPlayer().GetTransform().SetRotation(rotation);

    m_followSecondCameraTransforms.clear();
    // With nobody to fight, the second camera frames the player's end point instead.
    if (Enemies().empty()) {
        m_followSecondCameraTransforms.push_back(m_playerEndPoint);
        return;
    }
    // Offsets are measured from the first enemy, so its own is 0; with enemies at x 10 and 11.5
    // the second gets 1.5. This keeps the line-up's spacing at the shared end point.
    const float firstX = m_enemies.front()->GetTransform().Position().x;
    for (const engine::Ref<Enemy>& enemy : m_enemies) {
        enemy->Init(m_enemyEndPoint.Get());
        if (PersonMovement* movement = enemy->Movement()) movement->SetEndMoveOxOffset(enemy->GetTransform().Position().x - firstX);
        m_followSecondCameraTransforms.emplace_back(&enemy->GetTransform());
    }
}

void FightLevelInfo::PlaceAtMenuPositions()
{
    // The menu position is read in the spawn point's local space for the player, but as a local
    // position under each enemy's own parent. An enemy with an offset of 1.5 stands 1.5 further
    // along negative z.
    m_targetPlayerMenuPosition = m_playerSpawnPoint ? m_playerSpawnPoint->TransformPoint(m_personMenuPosition) : m_personMenuPosition;
    GetPlayer().GetTransform().SetPosition(m_targetPlayerMenuPosition);
    m_targetEnemyMenuLocalPosition = m_personMenuPosition;
    for (const engine::Ref<Enemy>& enemy : m_enemies)
        enemy->GetTransform().SetLocalPosition(m_personMenuPosition + Back * MoveOxOffsetOf(*enemy));
}

// Lines persons up on the platform's first child, shifted away from the end point by their offset.
// With the stand point at x 10, the end towards negative x and an offset of 2, the enemy stands at
// 12; the player takes the stand point itself.
void FightLevelInfo::SetPersonsToPlatform(engine::Transform& platform, const engine::Transform& endPoint, const Persons& persons)
{
    if (platform.ChildCount() == 0) {
        engine::Log::Error("{}: the platform '{}' has no stand point", GetSceneObject().Name(), platform.GetSceneObject().Name());
        return;
    }
    const glm::vec3 stand = platform.GetChild(0)->Position();
    const glm::vec3 toEnd = endPoint.Position() - platform.Position();
    // Normalising a zero vector would yield NaN positions, so coinciding points give no direction
    // and everyone lands on the stand point.
    const glm::vec3 direction = glm::dot(toEnd, toEnd) > 0.0f ? glm::normalize(toEnd) : glm::vec3(0.0f);
    for (const engine::Ref<PersonBase>& person : persons) {
        if (!person) continue;
        const glm::vec3 offset = person->IsMe() ? glm::vec3(0.0f) : direction * MoveOxOffsetOf(*person);
        person->GetTransform().SetPosition(stand - offset);
    }
}

void FightLevelInfo::SetupDamagingObjects()
{
    engine::DiContainer* container = GetDiContainer();
    for (BaseHandItem* item : GetComponentsInChildren<BaseHandItem>(true)) {
        // Hand items of fighters are theirs; the others are the level's hazards.
        if (item->GetComponentInParent<PersonBase>(true)) continue;
        engine::SceneObject& object = item->GetSceneObject();
        // Hazards get their dependencies here, for the behaviours on the item and on its children
        // alike.
        if (container)
            for (engine::Behaviour* behaviour : object.GetComponentsInChildren<engine::Behaviour>(true)) container->Inject(*behaviour);
        SetLayerOnAll(object, DamagingObjectLayer);
    }
    m_damagingObjectsSilhouetteBounds.clear();
    std::vector<DamagingObjectsSilhouetteBounds*> bounds = GetComponentsInChildren<DamagingObjectsSilhouetteBounds>(true);
    if (bounds.empty()) return;
    // Runs after the hazards were given their layer, so a bound that sits inside a hazard ends up
    // on the ignore-raycast layer. Swapping the two passes would reverse that.
    for (DamagingObjectsSilhouetteBounds* bound : bounds) {
        m_damagingObjectsSilhouetteBounds.emplace_back(bound);
        SetLayerOnAll(bound->GetSceneObject(), IgnoreRaycastLayer);
    }
    if (SilhouetteCamerasManager* silhouettes = Silhouettes())
        silhouettes->SetupDamagingObjects(bounds);
}

void FightLevelInfo::CheckMainMenu()
{
    Orvex::Core::UI::UIManager* ui = GetUIManager();
    // The menu panel is opened only in the menu state and only if it is not up yet; whether a
    // completed level came before is passed to the panel.
    if (!dynamic_cast<Orvex::GameCore::CustomMenuState*>(m_stateManagerProxy->CurrentState())) return;
    if (ui->IsShow(Game::UIPanels::MenuPanel)) return;
    const bool levelCompleted = dynamic_cast<Orvex::GameCore::CustomLevelCompleteState*>(m_stateManagerProxy->PreviewState()) != nullptr;
    ui->ShowPanel(Game::UIPanels::MenuPanel, std::make_shared<Game::UI::MenuPanelData>(levelCompleted));
}

void FightLevelInfo::CheckCurrentAnimatorState()
{
    // If the start state is already current, its enter notification has passed, so waiting for it
    // would leave the level standing still.
    if (dynamic_cast<SubLevelStartState*>(m_stateManagerProxy->CurrentState())) {
        StartRoutine(CheckPrevSublevelIndex(this));
        return;
    }
    // A level shown behind the menu waits for the player to start it.
    m_subLevelStartHandler =
        m_stateManagerProxy->StateEnterSubscribers().Subscribe<SubLevelStartState>([this](BaseGameState& state) { OnSubLevelStart(state); });
}

// One-shot: the subscription is dropped at the first start, and a handler of 0 means none is held.
// A pending transition wait keeps the start sequence from being launched twice.
void FightLevelInfo::OnSubLevelStart(BaseGameState&)
{
    m_stateManagerProxy->StateEnterSubscribers().Unsubscribe<SubLevelStartState>(m_subLevelStartHandler);
    m_subLevelStartHandler = 0;
    if (m_isInited && !m_transitionSublevelsDurationCoroutine) StartRoutine(CheckPrevSublevelIndex(this));
}

// Takes the reference by value so the routine can notice between frames that the level is gone. It
// waits until the level's object is active in the hierarchy.
engine::Routine FightLevelInfo::CheckPrevSublevelIndex(engine::Ref<FightLevelInfo> self)
{
    while (self && !self->GetSceneObject().ActiveInHierarchy()) co_await engine::NextFrame{};
    if (!self) co_return;
    self->StartRepositionAfterTransition();
}

// The first sub-level of a run moves at once, later ones wait TransitionSublevelsDuration. The
// flag is cleared after the choice, so the next sub-level takes the waiting branch.
void FightLevelInfo::StartRepositionAfterTransition()
{
    GameDataModel& gameData = GetGameDataModel();
    if (gameData.IsFirstSublevelRun) {
        StartRersonsReposition();
    } else {
        m_transitionSublevelsDurationCoroutine =
            StartRoutine(DevTools::Common::CoroutineUtility::CallActionDelayCoroutine(GetGameConfig().TransitionSublevelsDuration(), [this] {
                // Clearing the handle marks the wait as over for the check in OnSubLevelStart.
                m_transitionSublevelsDurationCoroutine = {};
                StartRersonsReposition();
            }));
    }
    gameData.IsFirstSublevelRun = false;
}

// Starts the move and the pose sequence together; the cameras do not wait for the fighters to
// arrive. Enemies head for their parent's origin, less their offset.
void FightLevelInfo::StartRersonsReposition()
{
    m_targetPlayerMenuPosition = m_playerSpawnPoint ? m_playerSpawnPoint->Position() : glm::vec3(0.0f);
    m_targetEnemyMenuLocalPosition = glm::vec3(0.0f);
    m_isTargetPos = true;
    if (m_enemies.empty()) SwitchToPlayerPoseState();
    else SwitchToEnemyPoseState();
}

void FightLevelInfo::Update()
{
    if (m_isTargetPos) RepositionStep();
}

void FightLevelInfo::RepositionStep()
{
    // Each frame covers this share of the remaining distance: 0.02 s at a speed of 5 gives 0.1, so
    // the move slows as it nears the target and needs the snap limits to finish. The clamp keeps a
    // long frame from overshooting.
    const float t = std::clamp(engine::Engine::Current().Time().DeltaTime() * m_personRepositionSpeed, 0.0f, 1.0f);
    engine::Transform& player = GetPlayer().GetTransform();
    if (SqrDistance(player.Position(), m_targetPlayerMenuPosition) <= PlayerArrivalSqrDistance) {
        player.SetPosition(m_targetPlayerMenuPosition);
        m_isTargetPos = false;
    } else {
        player.SetPosition(glm::mix(player.Position(), m_targetPlayerMenuPosition, t));
    }
    if (m_enemies.empty()) return;
    // The first fighter to arrive ends the move for all; the others stay where they got to.
    for (const engine::Ref<Enemy>& enemy : m_enemies) {
        engine::Transform& transform = enemy->GetTransform();
        const glm::vec3 target = m_targetEnemyMenuLocalPosition + Back * MoveOxOffsetOf(*enemy);
        if (SqrDistance(transform.LocalPosition(), target) <= EnemyArrivalSqrDistance) {
            transform.SetLocalPosition(target);
            m_isTargetPos = false;
        } else {
            transform.SetLocalPosition(glm::mix(transform.LocalPosition(), target, t));
        }
        enemy->ResetJumpPoint(glm::vec3(0.0f));
    }
    // Repeated on each step, so the saved start follows the player and is right whenever the move
    // stops. A level without enemies returns before this.
    GetPlayer().SaveStartPosition();
    GetPlayer().ResetJumpPoint(glm::vec3(0.0f));
}

// Needs at least one enemy. It poses the first one, and OnEnemyPoseChanged then walks the rest. If
// the HUD is not up yet, its stats are filled in when it appears.
void FightLevelInfo::SwitchToEnemyPoseState()
{
    m_cameraStatesManager->SetAnimatorTrigger("enemy_pose");
    m_selectViewEnemyIndex.SetValue(0);
    m_enemies.front()->SetPose(EnemyPoseDelay, Guarded(&FightLevelInfo::OnEnemyPoseChanged));
    if (!IsGamePanelShown())
        m_panelShowConnection = GetUIManager()->EventPanelShow.Connect([this](const std::string& id) { OnSwitchToEnemyPoseGamePanelShow(id); });
}

void FightLevelInfo::OnSwitchToEnemyPoseGamePanelShow(const std::string& uiPanelId)
{
    // The event reports any panel by id, so others are passed over and the connection stays until
    // the fight HUD shows.
    if (uiPanelId != Game::UIPanels::GamePanel) return;
    m_panelShowConnection.Release();
    SetupUIStats();
}

void FightLevelInfo::SetupUIStats()
{
    // Does nothing while the HUD is off screen, so OnPlayerInited may call this early; the
    // panel-show handler fills the stats later.
    if (IsGamePanelShown()) GetGamePanel()->SetupStats();
}

// Advances the pose tour by one. With three enemies the index goes 0, 1, 2, and the callback for 2
// hands over to the player instead of posing a fourth.
void FightLevelInfo::OnEnemyPoseChanged()
{
    const int index = m_selectViewEnemyIndex.Value();
    const PersonMesh* mesh = m_enemies[static_cast<std::size_t>(index)]->GetPersonMesh();
    if (mesh) {
        // Thrown and shooting weapons show where their projectile will fly.
        for (const engine::Ref<BaseHandItem>& item : mesh->PersonHandItems()) {
            auto* ranged = dynamic_cast<ProjectileWeaponController*>(item.Get());
            if (!ranged) continue;
            ranged->DrawTrajectory();
            if (SilhouetteCamerasManager* silhouettes = Silhouettes()) silhouettes->AddCameraTrajectoryLayer(index);
        }
    }
    if (index + 1 >= static_cast<int>(m_enemies.size())) {
        SwitchToPlayerPoseState();
        return;
    }
    if (engine::Animator* animator = mesh ? mesh->Animator() : nullptr) animator->SetTrigger("pose");
    m_selectViewEnemyIndex.SetValue(index + 1);
    m_enemies[static_cast<std::size_t>(index + 1)]->SetPose(EnemyPoseDelay, Guarded(&FightLevelInfo::OnEnemyPoseChanged));
}

void FightLevelInfo::SwitchToPlayerPoseState()
{
    if (IKController* rig = GetPlayer().GetIKController()) rig->SetIKWeight(1.0f);
    m_cameraStatesManager->SetAnimatorTrigger("user_pose");
    if (IsGamePanelShown()) {
        SetupGamePanel();
        return;
    }
    // The enemy tour may still hold this connection if the HUD never showed. Replacing it is
    // enough, since OnUserPoseGamePanelShow does the setup for the player's turn.
    m_panelShowConnection.Release();
    m_panelShowConnection = GetUIManager()->EventPanelShow.Connect([this](const std::string& id) { OnUserPoseGamePanelShow(id); });
}

void FightLevelInfo::OnUserPoseGamePanelShow(const std::string& uiPanelId)
{
    if (uiPanelId != Game::UIPanels::GamePanel) return;
    m_panelShowConnection.Release();
    SetupGamePanel();
}

void FightLevelInfo::SetupGamePanel()
{
    Game::UI::GamePanel* panel = GetGamePanel();
    if (!panel) return;
    panel->ShowWeaponsWidget();
    // Connected before StartGame, so a selection raised from there on is heard.
    m_weaponSetSelectedConnection = panel->EventWeaponSetSelected.Connect(
        [this](const WeaponSetShopItemConfig& config) { OnWeaponSetSelected(config); });
    GetPlayer().StartGame();
}

void FightLevelInfo::OnWeaponSetSelected(const WeaponSetShopItemConfig&)
{
    if (IKController* rig = GetPlayer().GetIKController()) rig->IsFollowByBone = true;
    // Only the first selection counts, so the finger listeners are not added a second time.
    m_weaponSetSelectedConnection.Release();
    // From now on the player drags the pose handles.
    GetDummyManager()->AddFingerEventListeners();
}

SilhouetteCamerasManager* FightLevelInfo::Silhouettes() const
{
    return m_camerasManager ? m_camerasManager->SilhouetteCamerasManager() : nullptr;
}

// Begins the run: the poses of the player and of enemies that can move fade out, and the player's
// fade leads to RunStep. Enemies that cannot move keep their pose and later strike together with
// the player.
void FightLevelInfo::OnPush(int)
{
    m_cameraStatesManager->SetAnimatorTrigger("run_animation");
    m_isRunPose = false;
    const float minDistance = GetGameConfig().RunAnimMinDistance();
    // Squared once here because ApproachStep compares squared distances: a minimum of 3 is stored
    // as 9.
    m_runAnimMinDistanceSqr = minDistance * minDistance;
    if (IKController* rig = GetPlayer().GetIKController()) rig->IsFollowByBone = false;
    // Cleared first, so a level without platforms runs with no way points and one with platforms
    // has a single one for each side.
    m_playerMovePoints.clear();
    m_enemyMovePoints.clear();
    if (HasPlatforms()) {
        m_playerMovePoints.push_back(m_playerPlatform->Position());
        m_enemyMovePoints.push_back(m_enemyPlatform->Position());
    }
    const GameConfig& config = GetGameConfig();
    for (const engine::Ref<Enemy>& enemy : m_activeEnemies)
        if (enemy && enemy->IsCanMove())
            enemy->ChangeIKWeight(0.0f, 0.0f, config.RunIKWeightOutDuration(), config.RunIkWeightOutEase(), nullptr);
    // The run starts once the player's pose has faded out.
    GetPlayer().ChangeIKWeight(0.0f, 0.0f, config.RunIKWeightOutDuration(), config.RunIkWeightOutEase(), Guarded(&FightLevelInfo::RunStep));
}

// The player's callbacks lead to ApproachStep on the way and OnPlayerArrived at the end; an enemy
// reports its arrival only.
void FightLevelInfo::RunStep()
{
    GetPlayer().StartMoveAnimation();
    GetPlayer().StartMove(Guarded(&FightLevelInfo::ApproachStep), Guarded(&FightLevelInfo::OnPlayerArrived), m_playerMovePoints);
    for (const engine::Ref<Enemy>& enemy : m_activeEnemies) {
        if (!enemy || !enemy->IsCanMove()) continue;
        enemy->StartMoveAnimation();
        // The callback needs both the level and the enemy, and either may be gone by then, so both
        // are held as checked references.
        const engine::Ref<FightLevelInfo> self(this);
        const engine::Ref<Enemy> arriving = enemy;
        enemy->StartMove(nullptr, [self, arriving] {
            if (self && arriving) self->OnEnemyArrived(*arriving);
        }, m_enemyMovePoints);
    }
}

// Acts once per run, when the player is closer to the first enemy than the configured distance.
// Without that enemy it measures to the player's end point, and without one to the world origin.
void FightLevelInfo::ApproachStep()
{
    if (m_isRunPose) return;
    // The first enemy leads the approach even when it is already dead.
    const glm::vec3 reference = !m_enemies.empty() && m_enemies.front() ? m_enemies.front()->GetTransform().Position()
        : m_playerEndPoint                                               ? m_playerEndPoint->Position()
                                                                         : glm::vec3(0.0f);
    if (SqrDistance(GetPlayer().GetTransform().Position(), reference) >= m_runAnimMinDistanceSqr) return;

    const GameConfig& config = GetGameConfig();
    m_cameraStatesManager->SetAnimatorTrigger("run_pose");
    GetPlayer().StopMoveAnimation();
    SetTimeScale(config.FinishSlowMoTimeScale(), config.SlowMoInDuration(), config.SlowMoInEase());
    GetPlayer().PrepareWeapons();
    // Fighters that strike when the player's pose is back at full weight. An enemy that ran is not
    // added: it fades in on its own and strikes from its own callback, so it does not use its
    // weapons twice.
    std::vector<engine::Ref<PersonBase>> strikers{Player().Get()};
    for (const engine::Ref<Enemy>& enemy : m_activeEnemies) {
        if (!enemy) continue;
        if (IsRigAtFullWeight(*enemy)) {
            // A standing enemy kept its pose and strikes with the player.
            strikers.emplace_back(enemy.Get());
            continue;
        }
        enemy->StopMoveAnimation();
        enemy->PrepareWeapons();
        const engine::Ref<Enemy> striker = enemy;
        enemy->ChangeIKWeight(1.0f, 0.0f, config.RunIKWeightInDuration(), config.RunIkWeightInEase(), [striker] {
            if (striker) striker->UseWeapons();
        });
    }
    GetPlayer().ChangeIKWeight(1.0f, 0.0f, config.RunIKWeightInDuration(), config.RunIkWeightInEase(), [strikers] {
        for (const engine::Ref<PersonBase>& striker : strikers)
            if (striker) striker->UseWeapons();
    });
    // Closes the guard at the top, so later calls on the way do not restart the fades or the slow
    // motion.
    m_isRunPose = true;
    m_isFightState = true;
}

void FightLevelInfo::OnEnemyArrived(Enemy& enemy)
{
    // A winner keeps its celebration, and a rig at full weight has already been through the
    // fade-in. What remains is an enemy that reached its end point with its pose still faded.
    if (enemy.PersonState() == EPersonState::winner || IsRigAtFullWeight(enemy)) return;
    const GameConfig& config = GetGameConfig();
    enemy.StopMoveAnimation();
    enemy.PrepareWeapons();
    // It strikes through physics alone.
    enemy.ChangeIKWeight(1.0f, 0.0f, config.RunIKWeightInDuration(), config.RunIkWeightInEase(), nullptr);
}

// Reaching the end is a win only on a level without enemies. Otherwise the player ran past
// opponents still standing, and m_isWin is left as it is while a loss is shown.
void FightLevelInfo::OnPlayerArrived()
{
    if (m_hasResult) return;
    if (m_enemies.empty()) {
        m_isWin = true;
        ShowLevelResult(true, 0.0f, 0.0f, {Player().Get()});
        return;
    }
    for (const engine::Ref<Enemy>& enemy : m_activeEnemies)
        if (enemy) enemy->SwitchToWinnerState(true);
    ShowLevelResult(false, 0.0f, 0.0f, ActiveEnemyPersons());
}

// The player's death decides at once, an enemy's only when it was the last: with two enemies the
// first kill returns early and the second wins.
void FightLevelInfo::OnPersonKilled(PersonBase* personBase)
{
    if (!personBase) return;
    if (!personBase->IsMe()) {
        // Done before the result check, so the list of survivors stays right even for deaths after
        // the outcome.
        std::erase_if(m_activeEnemies, [personBase](const engine::Ref<Enemy>& enemy) { return enemy.Get() == personBase; });
        if (!m_activeEnemies.empty()) return;
    }
    // A later death changes neither the outcome nor IsWin.
    if (m_hasResult) return;
    // Set before ShowLevelResult, which starts the path to the report that reads it. The survivors
    // passed along are the ones who celebrate.
    m_isWin = !personBase->IsMe();
    StopRoutine(m_runPoseCoroutine);
    const GameConfig& config = GetGameConfig();
    ShowLevelResult(m_isWin, config.FinishCameraDelay(), config.FinishDanceDuration(), m_isWin ? Persons{Player().Get()} : ActiveEnemyPersons());
}

void FightLevelInfo::OnPlayerInited(Game::Player& player)
{
    // The base handles the player first, then the stats are filled if the HUD is already on
    // screen.
    AbstractCustomLevelInfo::OnPlayerInited(player);
    SetupUIStats();
}

void FightLevelInfo::OnSessionArgsFill(Orvex::GameCore::SessionArgs& session)
{
    AbstractCustomLevelInfo::OnSessionArgsFill(session);
    auto data = session.GetOrCreateWidgetArgs<Orvex::ResultScreen::MoneyProfitData>();
    data->IsWin = m_isWin;
    GameDataModel& gameData = GetGameDataModel();
    // The same sum is paid for a win and a loss: 50 for the level plus 12 collected gives 62.
    // EarnedCoins keeps this amount, without what an override adds to the profit afterwards.
    const int coins = GetGameConfig().NumberCoinsForCompletedLevel() + gameData.CollectedCoins;
    data->SoftMoneyProfit = coins;
    gameData.EarnedCoins = coins;
}

void FightLevelInfo::DeInitialize()
{
    // Without the stage Initialize stopped early, so there is nothing of the fight to undo and the
    // state manager must not be touched.
    if (!HasStage()) {
        AbstractCustomLevelInfo::DeInitialize();
        return;
    }
    // Still held when the level goes away before the player started it; left in place, it would
    // call into a level that is gone.
    if (m_subLevelStartHandler != 0) m_stateManagerProxy->StateEnterSubscribers().Unsubscribe<SubLevelStartState>(m_subLevelStartHandler);
    m_subLevelStartHandler = 0;
    StopRoutine(m_transitionSublevelsDurationCoroutine);
    m_panelShowConnection.Release();
    if (SilhouetteCamerasManager* silhouettes = Silhouettes())
        silhouettes->Dispose();
    m_weaponSetSelectedConnection.Release();
    m_isTargetPos = false;
    // The flag is reset together with both lists, so the next call of Enemies searches the
    // children again and makes a new copy.
    m_activeEnemies.clear();
    m_hasActiveEnemies = false;
    m_enemies.clear();
    AbstractCustomLevelInfo::DeInitialize();
}

const engine::FieldTable<FightLevelInfo>& FightLevelInfo::Fields()
{
    // Built on the first call and kept, with the base class's fields included. The keys are
    // separate strings, so renaming a member here does not rename its key.
    static const auto table = engine::FieldTable<FightLevelInfo>{AbstractCustomLevelInfo::Fields()}
                                  .Add("m_personMenuPosition", &FightLevelInfo::m_personMenuPosition)
                                  .Add("m_personRepositionSpeed", &FightLevelInfo::m_personRepositionSpeed)
                                  .Add("m_enemyEndPoint", &FightLevelInfo::m_enemyEndPoint)
                                  .Add("m_playerPlatform", &FightLevelInfo::m_playerPlatform)
                                  .Add("m_enemyPlatform", &FightLevelInfo::m_enemyPlatform)
                                  .Add("m_platformAngle", &FightLevelInfo::m_platformAngle)
                                  .Add("m_platformStayPointDirection", &FightLevelInfo::m_platformStayPointDirection)
                                  .Add("m_levelWeaponSetItems", &FightLevelInfo::m_levelWeaponSetItems)
                                  .Add("m_enemies", &FightLevelInfo::m_enemies);
    return table;
}

} // namespace Game
