/*
 * Runs the final stage of a level: it loads a target, seats the player in the catapult, throws
 * them and reports the result through EventFinalFinished. Init comes first, since it starts the
 * load of the target whose parts a throw can break. The power ratio of a throw picks a band, the
 * band decides how many parts break, and the collision or the loss then ends the throw, each
 * cutting off the other. Progress on the target is kept in the saved game data. Pending steps are
 * held as connections and routines in members, so that Dispose can stop them.
 */
#include "game/final/FinalController.h"

#include "game/cameras/CameraStatesManager.h"
#include "game/fighters/Player.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/final/FinalTargetController.h"
#include "game/final/FinalTargetPart.h"
#include "game/final/FinalTargetsConfig.h"
#include "game/final/catapult/CatapultController.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/controllers/CustomLevelInfo.h"
#include "game/flow/data/GameDataModel.h"
#include "game/ui/GamePanel.h"

#include "framework/utils/CoroutineUtility.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/RefCodec.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Game {

namespace {

using DevTools::Common::CoroutineUtility::CallActionDelayCoroutine;

// The flight of a throw whose ratio fell in no band: a plain miss.
const FinalTargetsConfig::ThrowPowerItem& MissBand()
{
    // Static, because ThrowPerson keeps a pointer to it after this returns.
    static const FinalTargetsConfig::ThrowPowerItem miss;
    return miss;
}

} // namespace

void FinalController::Inject(engine::Injector& injector)
{
    injector.GetOptional(m_gameDataModel);
    injector.GetOptional(m_finalTargetsConfig);
    injector.GetOptional(m_gameConfig);
    m_container = &injector.Container();
}

engine::Transform* FinalController::CatapultTransform() const
{
    return m_catapultController ? &m_catapultController->GetTransform() : nullptr;
}

FinalTargetController* FinalController::TargetController() const { return m_finalTargetController.Get(); }

double FinalController::SoftMoneyProfit() const { return m_finalTargetController ? m_finalTargetController->SoftMoneyProfit() : 0.0; }

// An inactive stage still readies its catapult but loads no target, so a throw then finds no parts
// and flies as a miss.
void FinalController::Init(bool isActive)
{
    if (m_catapultController) m_catapultController->Init();
    else engine::Log::Error("ERROR: FinalController: Init(): m_catapultController is NULL!");
    if (isActive) InitFinalTarget();
}

void FinalController::InitFinalTarget()
{
    if (!m_finalTargetsConfig || m_finalTargetsConfig->TargetsAssetReferences().empty()) {
        engine::Log::Error("ERROR: FinalController: InitFinalTarget(): FinalTargetsConfig.TargetsAssetReferences.Length == 0!");
        return;
    }
    if (!m_gameDataModel) {
        engine::Log::Error("ERROR: FinalController: InitFinalTarget(): GameDataModel is NULL!");
        return;
    }
    auto& data = m_gameDataModel->Data();
    const auto& references = m_finalTargetsConfig->TargetsAssetReferences();
    // Zero remaining parts means the last target is finished and the next one is due. With three
    // references, index 2 moves to 3, which the range check below turns back to 0.
    if (data.CurrentFinalTargetRemainingParts == 0) {
        ++data.CurrentFinalTargetIndex;
        SaveGameData();
    }
    if (data.CurrentFinalTargetIndex >= static_cast<int>(references.size()) || data.CurrentFinalTargetIndex < 0) {
        data.CurrentFinalTargetIndex = 0;
        SaveGameData();
    }
    ReleaseFinalTargetLoad();
    // The handle is stored before connecting, because the callback may run inside ConnectCompleted
    // and reads it.
    m_finalTargetLoad = engine::Engine::Current().Extension<engine::AssetStore>().Load(references[data.CurrentFinalTargetIndex].Id());
    // Runs at once when the template is loaded already; never after Dispose released the load.
    m_finalTargetLoadConnection =
        m_finalTargetLoad.ConnectCompleted([this](const engine::AssetHandle<engine::Asset>&) { OnFinalTargetLoaded(); });
    m_finalTargetLoadConnection.TieTo(*this);
}

void FinalController::OnFinalTargetLoaded()
{
    m_finalTargetLoadConnection.Release();
    const engine::Template* loaded = m_finalTargetLoad.As<engine::Template>().Result();
    if (!loaded)
        engine::Log::Error("FinalController: the final target '{}' did not load: {}", m_finalTargetLoad.Key(),
            m_finalTargetLoad.As<engine::Template>().Error());
    // After a failed load this is null; CreateFinalTarget then logs and returns, leaving no
    // target.
    m_finalTargetPrefab = loaded;
    CreateFinalTarget();
}

void FinalController::CreateFinalTarget()
{
    if (!m_finalTargetPrefab) {
        engine::Log::Error("ERROR: FinalController: CreateFinalTarget(): m_finalTargetPrefab is NULL!");
        return;
    }
    engine::SceneObject* target = m_container ? m_finalTargetPrefab->Instantiate(*m_container, m_finalTargetAnchor.Get())
                                              : m_finalTargetPrefab->Instantiate(m_finalTargetAnchor.Get());
    if (!target) return;
    target->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    target->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    target->GetTransform().SetLocalScale(glm::vec3(1.0f));
    m_finalTargetController = target->GetComponent<FinalTargetController>();
    if (!m_finalTargetController) {
        engine::Log::Error("FinalController: the final target '{}' has no FinalTargetController", target->Name());
        return;
    }
    m_finalTargetController->Init();
    // The data model is present here, since InitFinalTarget starts no load without it. A count
    // above zero is kept: with 3 of 5 parts left from an earlier throw, it stays 3.
    auto& data = m_gameDataModel->Data();
    if (data.CurrentFinalTargetRemainingParts <= 0) {
        // A fresh target starts whole.
        data.CurrentFinalTargetRemainingParts = static_cast<int>(m_finalTargetController->FinalTargetParts().size());
        SaveGameData();
    }
}

void FinalController::ShowCatapult()
{
    if (!m_catapultController) return;
    // Dropping the old connection keeps a repeated call from reporting the finish twice, and
    // connecting before Show catches a finish raised inside it.
    m_catapultShowConnection.Release();
    m_catapultShowConnection = m_catapultController->EventCatapultShowFinished.Connect(*this, [this] { OnCatapultShowFinished(); });
    m_catapultController->Show();
}

void FinalController::OnCatapultShowFinished()
{
    // Released before raising: a listener that calls ShowCatapult again makes a new connection,
    // which a later release would cut.
    m_catapultShowConnection.Release();
    EventCatapultShowFinished.Raise();
}

void FinalController::ShowFinalTarget()
{
    // The target may still be loading, so showing it is left to a routine; a second call replaces
    // the first wait.
    StopRoutine(m_showTargetRoutine);
    m_showTargetRoutine = StartRoutine(ShowFinalTargetWhenCreated(engine::Ref<FinalController>(this)));
}

// The Ref is a parameter, so it lives in the coroutine's frame and is tested again after each
// wait; the loop ends once the controller is gone or the target exists.
engine::Routine FinalController::ShowFinalTargetWhenCreated(engine::Ref<FinalController> self)
{
    while (self && !self->m_finalTargetController) co_await engine::NextFrame{};
    if (self) self->m_finalTargetController->ShowTarget();
}

void FinalController::SetPlayer(Player& player, bool withAnimation)
{
    m_player = &player;
    // With animation the aim trigger waits for OnPlayerSitFinished; without it the aim is set at
    // once, and again when the sit event comes.
    SetCameraTrigger(withAnimation ? "run_animation" : "catapult_aim");
    if (!m_catapultController) return;
    m_catapultSitConnection.Release();
    m_catapultSitConnection = m_catapultController->EventPlayerSitFinished.Connect(*this, [this] { OnPlayerSitFinished(); });
    m_catapultController->SetPlayer(player, withAnimation);
}

void FinalController::OnPlayerSitFinished()
{
    m_catapultSitConnection.Release();
    SetCameraTrigger("catapult_aim");
    EventPlayerSitFinished.Raise();
}

void FinalController::ThrowPerson(float powerRatio)
{
    if (!m_finalTargetsConfig) {
        engine::Log::Error("ERROR: FinalController: ThrowPerson: FinalTargetsConfig is NULL!");
        return;
    }
    // Cleared first, so a throw that misses does not leave the count of the one before in the
    // config.
    m_finalTargetsConfig->DestroyableFinalTargetParts = 0;
    const FinalTargetsConfig::ThrowPowerItem* band = m_finalTargetsConfig->GetThrowPowerItem(powerRatio);
    if (!band) {
        engine::Log::Error("ERROR: FinalController: ThrowPerson: throwPowerItem is NULL!");
        // Leaving the fighter seated would hold the level for ever: the throw flies as a miss.
        band = &MissBand();
    }
    ChooseDestroyableParts(band->DestroyPartsCount);
    FinalTargetPart* aimed = m_destroyableFinalTargetParts.empty() ? nullptr : m_destroyableFinalTargetParts.front().Get();
    ReleaseThrowSubscriptions();
    // The loss is listened for only on a miss: with a part to aim at, the collision is what ends
    // the throw. Connecting before the throw keeps an early loss from going unheard.
    if (!aimed && m_catapultController)
        m_playerLosedConnection = m_catapultController->EventPlayerLosed.Connect(*this, [this] { OnPlayerLosed(); });
    if (m_catapultController) m_catapultController->ThrowPerson(aimed, *band);
    if (m_finalTargetController)
        m_personCollisionedConnection =
            m_finalTargetController->EventPersonCollisioned.Connect(*this, [this](FinalTargetController&) { OnPersonCollisioned(); });
    if (m_catapultController)
        m_catapultThrowConnection = m_catapultController->EventCatapultThrowFinished.Connect(*this, [this] { OnCatapultThrowFinished(); });
}

void FinalController::ChooseDestroyableParts(int destroyPartsCount)
{
    m_destroyableFinalTargetParts.clear();
    // Without a target or a standing part, a band that breaks parts has nothing to aim at: a miss.
    if (destroyPartsCount <= 0 || !m_finalTargetController) return;
    const auto& active = m_finalTargetController->ActiveFinalTargetParts();
    const int count = static_cast<int>(active.size());
    // Takes parts from the end of the list, so the last one is aimed at. With 5 active parts and a
    // count of 2 it visits indexes 4 and 3; a count of 7 stops at index 0, after all five.
    for (int i = count - 1; i >= std::max(0, count - destroyPartsCount); --i)
        if (active[i]) m_destroyableFinalTargetParts.push_back(active[i]);
}

void FinalController::OnCatapultThrowFinished()
{
    m_catapultThrowConnection.Release();
    SetCameraTrigger("fly_to_final_target");
}

void FinalController::OnPersonCollisioned()
{
    // Both endings are cut off, so a second contact or a late loss cannot end the same throw
    // again.
    m_playerLosedConnection.Release();
    m_personCollisionedConnection.Release();
    SetCameraTrigger("final_target");
    if (CustomLevelInfo* level = Level())
        level->SetTimeScale(m_finalTargetsConfig->DestroySlowMo(), m_finalTargetsConfig->DestroySlowMoSmoothDurationIn(),
            m_finalTargetsConfig->DestroySlowMoEaseCurve());
    if (m_player) {
        if (PersonMesh* mesh = m_player->GetPersonMesh()) {
            mesh->ReleaseMesh(true);
            m_player->SwitchWeaponsToColliderState();
            mesh->DestroyFlyFx();
        }
    }
    BreakChosenParts();
    StopRoutine(m_slowMotionRoutine);
    m_slowMotionRoutine = StartRoutine(CallActionDelayCoroutine(m_finalTargetsConfig->DestroySlowMoDuration(), [this] { FinishAfterSlowMotion(); }));
}

void FinalController::BreakChosenParts()
{
    // Breaks in the reverse of the order chosen, so the part aimed at goes last.
    for (auto part = m_destroyableFinalTargetParts.rbegin(); part != m_destroyableFinalTargetParts.rend(); ++part)
        if (*part) (*part)->DestroyPart();
    const int broken = static_cast<int>(m_destroyableFinalTargetParts.size());
    auto& data = m_gameDataModel->Data();
    data.CurrentFinalTargetRemainingParts -= broken;
    // Saved at once: the damage must survive the application closing before the level ends.
    SaveGameData();
    m_finalTargetsConfig->DestroyableFinalTargetParts = broken;
    const bool noneLeft = data.CurrentFinalTargetRemainingParts <= 0;
    // With 2 broken and none left, the double message comes first and ShowAnnouncer follows it
    // with the completed one. With 2 broken and 1 left, just the double shows; with 1 broken and
    // none left, just the completed one, after a delay.
    const bool showTwo = broken == 2 && noneLeft;
    if (broken == 2) ShowAnnouncer(FinalTargetsConfig::AnnouncerName::DoubleDamage, showTwo);
    if (noneLeft && !showTwo) {
        StopRoutine(m_completedAnnouncerRoutine);
        m_completedAnnouncerRoutine = StartRoutine(CallActionDelayCoroutine(
            m_gameConfig ? m_gameConfig->TimeShowAnnouncer() : 0.0f, [this] { ShowAnnouncer(FinalTargetsConfig::AnnouncerName::Completed, false); }));
    }
}

void FinalController::FinishAfterSlowMotion()
{
    // The level may run this callback after the controller is gone, so it holds a Ref and tests
    // it. Without a level there is no time scale to restore, and the finish starts at once.
    auto finish = [self = engine::Ref<FinalController>(this)] {
        if (!self) return;
        self->StopRoutine(self->m_finishRoutine);
        self->m_finishRoutine = self->StartRoutine(
            CallActionDelayCoroutine(self->m_finalTargetsConfig->FinalFinishDelay(), [raw = self.Get()] { raw->EventFinalFinished.Raise(true); }));
    };
    CustomLevelInfo* level = Level();
    if (!level) {
        finish();
        return;
    }
    level->SetTimeScale(1.0f, m_finalTargetsConfig->DestroySlowMoSmoothDurationOut(), m_finalTargetsConfig->DestroySlowMoEaseCurve(), finish);
}

void FinalController::OnPlayerLosed()
{
    m_playerLosedConnection.Release();
    m_personCollisionedConnection.Release();
    // A listener may call Dispose, which clears m_player, so the player is tested after the event
    // and not before.
    EventFinalFinished.Raise(false);
    if (!m_player) return;
    if (PersonMesh* mesh = m_player->GetPersonMesh()) {
        mesh->ReleaseMesh(true);
        m_player->SwitchWeaponsToColliderState();
        mesh->FrizzRoot(true);
    }
}

void FinalController::ShowAnnouncer(FinalTargetsConfig::AnnouncerName announcerName, bool showTwoAnnouncer)
{
    UI::GamePanel* panel = ShownGamePanel();
    if (!panel) return;
    panel->ShowAnnouncerWidget();
    panel->ShowAnnouncerText(announcerName);
    StopRoutine(m_announcerRoutine);
    // The follow-up passes false, so the chain ends after it: double, completed, then hide. The
    // panel is looked up again because the one shown may have changed during the wait.
    m_announcerRoutine = StartRoutine(CallActionDelayCoroutine(m_gameConfig ? m_gameConfig->TimeShowAnnouncer() : 0.0f, [this, showTwoAnnouncer] {
        if (showTwoAnnouncer) {
            ShowAnnouncer(FinalTargetsConfig::AnnouncerName::Completed, false);
            return;
        }
        if (UI::GamePanel* shown = ShownGamePanel()) shown->HideAnnouncerWidget();
    }));
}

// The target and its saved progress are left as they are.
void FinalController::Reinit()
{
    if (m_catapultController) m_catapultController->Reinit();
    if (m_player)
        if (PersonMesh* mesh = m_player->GetPersonMesh()) mesh->ReInit();
}

void FinalController::ReleaseThrowSubscriptions()
{
    m_playerLosedConnection.Release();
    m_personCollisionedConnection.Release();
    m_catapultThrowConnection.Release();
}

void FinalController::Dispose()
{
    // Connections go first, so nothing the catapult or the target raises while being disposed
    // starts a new step here.
    m_catapultShowConnection.Release();
    m_catapultSitConnection.Release();
    ReleaseThrowSubscriptions();
    if (m_catapultController) m_catapultController->Dispose();
    // A target load still under way must create nothing once the stage is gone.
    ReleaseFinalTargetLoad();
    StopRoutine(m_showTargetRoutine);
    StopRoutine(m_slowMotionRoutine);
    StopRoutine(m_finishRoutine);
    StopRoutine(m_announcerRoutine);
    StopRoutine(m_completedAnnouncerRoutine);
    if (m_finalTargetController) m_finalTargetController->Dispose();
    m_finalTargetController = nullptr;
    m_destroyableFinalTargetParts.clear();
    m_player = nullptr;
    m_finalTargetPrefab = nullptr;
}

void FinalController::OnDestroy()
{
    // The load is counted in the store; a stage destroyed without Dispose still gives it back.
    ReleaseFinalTargetLoad();
}

void FinalController::ReleaseFinalTargetLoad()
{
    // The callback is cut first, so a load that completes later cannot reach this object. The
    // engine may be gone already at shutdown, so the store is asked for only while there is one.
    m_finalTargetLoadConnection.Release();
    if (m_finalTargetLoad.IsValid() && engine::Engine::HasCurrent())
        engine::Engine::Current().Extension<engine::AssetStore>().Release(m_finalTargetLoad);
    // The emptied handle is no longer valid, so Dispose followed by OnDestroy gives the load back
    // once.
    m_finalTargetLoad = {};
}

void FinalController::SetCameraTrigger(const char* triggerName) const
{
    if (CustomLevelInfo* level = Level()) level->SetCameraTrigger(triggerName);
}

// Null without game data, or when the current level info is of another type; callers must test for
// it.
CustomLevelInfo* FinalController::Level() const
{
    return m_gameDataModel ? dynamic_cast<CustomLevelInfo*>(m_gameDataModel->AbstractCustomLevelInfo.Get()) : nullptr;
}

UI::GamePanel* FinalController::ShownGamePanel() const
{
    CustomLevelInfo* level = Level();
    return level ? level->ShownGamePanel() : nullptr;
}

void FinalController::SaveGameData() const
{
    if (m_gameDataModel) m_gameDataModel->Save();
}

const engine::FieldTable<FinalController>& FinalController::Fields()
{
    static const auto table = engine::FieldTable<FinalController>{}
                                  .Add("m_catapultController", &FinalController::m_catapultController)
                                  .Add("m_finalLoseAnchor", &FinalController::m_finalLoseAnchor)
                                  .Add("m_finalTargetAnchor", &FinalController::m_finalTargetAnchor);
    return table;
}

} // namespace Game
