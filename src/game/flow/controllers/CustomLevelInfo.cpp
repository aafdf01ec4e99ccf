#include "game/flow/controllers/CustomLevelInfo.h"

#include "game/fighters/Player.h"
#include "game/final/FinalController.h"
#include "game/fighters/movement/PersonConfig.h"
#include "game/fighters/movement/PersonMovement.h"
#include "game/flow/config/GameConfig.h"

#include "framework/utils/CoroutineUtility.h"

#include "engine/core/SceneObject.h"

namespace Game {

FinalController* CustomLevelInfo::GetFinalController()
{
    if (!m_finalControllerLookedUp) {
        m_finalController = GetComponentInChildren<FinalController>(true);
        m_finalControllerLookedUp = true;
    }
    return m_finalController.Get();
}

void CustomLevelInfo::ShowLevelResult(bool isWin, float delay1, float delay2, Persons persons)
{
    if (m_hasResult) return;
    m_isFightState = false;
    m_hasResult = true;
    m_isGameState.SetValue(isWin ? GameState::win : GameState::loss);
    // A run that ended short of the enemies: the player's body bursts.
    if (!isWin && GetPlayer().IsAlive()) GetPlayer().ReleaseMesh(true);
    for (const engine::Ref<PersonBase>& person : persons)
        if (person) person->SwitchToWinnerState(true);
    StopRoutine(m_finishCameraDelayRoutine);
    m_finishCameraDelayRoutine = StartRoutine(DevTools::Common::CoroutineUtility::CallActionDelayCoroutine(
        delay1, [this, isWin, delay2, persons = std::move(persons)] { FinishCelebration(isWin, delay2, persons); }));
}

void CustomLevelInfo::FinishCelebration(bool isWin, float delay2, const Persons& persons)
{
    const GameConfig& config = GetGameConfig();
    SetTimeScale(1.0f, config.SlowMoOutDuration(), config.SlowMoOutEase());
    StopRoutine(m_runPoseCoroutine);
    auto accept = [self = engine::Ref<CustomLevelInfo>(this), isWin, delay2] {
        if (self) self->AcceptResult(isWin, delay2);
    };
    if (!GetPersonConfig().IsTilted() || persons.empty()) {
        accept();
        return;
    }
    // On tilted platforms the winners jump across; the formation mirrors on the way.
    const std::size_t count = persons.size();
    std::size_t last = count - 1;
    while (last > 0 && !persons[last]) --last;
    for (std::size_t i = 0; i < count; ++i) {
        PersonBase* person = persons[i].Get();
        if (!person) {
            if (i == last) accept();
            continue;
        }
        const PersonBase* mirrored = persons[count - 1 - i].Get();
        const PersonMovement* movement = mirrored ? mirrored->Movement() : nullptr;
        const float offset = person->IsMe() || !movement ? 0.0f : movement->MoveOxOffset();
        person->SetDefaultDummyPosition();
        person->Jump(true, true, offset, i == last ? PersonBase::Callback(accept) : PersonBase::Callback());
    }
}

} // namespace Game
