/*
 * Follows the current final stage and writes its progress to the transcript. Look polls the game
 * data for the level's final controller and passes a changed one to Watch, which moves the two
 * event connections onto it. Being seated records the number of standing parts, and Look then
 * reports each drop below that number. Throw power comes by another path, a signal bus
 * subscription held from constructor to destructor.
 */
#include "FinalWatcher.h"

#include "game/final/FinalController.h"
#include "game/final/FinalTargetsConfig.h"
#include "game/flow/controllers/CustomLevelInfo.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/installers/FightSignals.h"

#include "engine/di/DiContainer.h"

#include <fmt/format.h>

namespace app {
namespace {

std::string Parts(int count)
{
    if (count <= 0) return "none";
    return fmt::format("{} {}", count, count == 1 ? "part" : "parts");
}

} // namespace

FinalWatcher::FinalWatcher(engine::DiContainer& container, Transcript& transcript)
    : m_transcript(transcript)
    , m_signals(container.TryResolve<engine::SignalBus>())
    , m_gameData(container.TryResolve<Modules::Core::Modules::Scripts::Model::GameData::GameDataModel>())
    , m_config(container.TryResolve<Game::FinalTargetsConfig>())
{
    if (!m_signals) return;
    m_power = m_signals->Subscribe<float>(Game::FightSignals::CatapultPower, [this](float powerRatio) { OnThrow(powerRatio); });
}

FinalWatcher::~FinalWatcher()
{
    if (m_signals) m_signals->TryUnsubscribe(m_power);
}

void FinalWatcher::Look()
{
    auto* level = m_gameData ? dynamic_cast<Game::CustomLevelInfo*>(m_gameData->AbstractCustomLevelInfo.Get()) : nullptr;
    Game::FinalController* finalController = level ? level->GetFinalController() : nullptr;
    if (finalController != m_watched.Get()) Watch(finalController);
    // The told count starts at 0, so no loss is reported before OnSeated has set it, nor after the
    // last part has gone.
    if (!m_watched || m_toldRemaining <= 0) return;
    const int remaining = RemainingParts();
    if (remaining >= m_toldRemaining) return;
    // With 5 told and 3 remaining, this reads "the target loses 2 parts, 3 parts left".
    m_transcript.Line(fmt::format("the target loses {}, {} left", Parts(m_toldRemaining - remaining), Parts(remaining)));
    m_toldRemaining = remaining;
}

void FinalWatcher::Watch(Game::FinalController* finalController)
{
    // The old connections go first, so a null controller leaves the watcher connected to nothing.
    m_seated.Release();
    m_finished.Release();
    m_watched = finalController;
    if (!finalController) return;
    m_seated = finalController->EventPlayerSitFinished.Connect(*finalController, [this] { OnSeated(); });
    m_finished = finalController->EventFinalFinished.Connect(*finalController, [this](bool isWin) { OnFinished(isWin); });
}

int FinalWatcher::RemainingParts() const
{
    return m_gameData ? m_gameData->Data().CurrentFinalTargetRemainingParts : 0;
}

void FinalWatcher::OnSeated()
{
    m_toldRemaining = RemainingParts();
    // The index counts from 0 and is told from 1; target 0 means there is no game data.
    const int target = m_gameData ? m_gameData->Data().CurrentFinalTargetIndex + 1 : 0;
    m_transcript.Line(fmt::format("you sit in the catapult: target {}, {} standing", target, Parts(m_toldRemaining)));
}

void FinalWatcher::OnThrow(float powerRatio)
{
    // A power with no band and a band that breaks nothing read the same: too weak.
    const Game::FinalTargetsConfig::ThrowPowerItem* band = m_config ? m_config->GetThrowPowerItem(powerRatio) : nullptr;
    const int toBreak = band ? band->DestroyPartsCount : 0;
    m_transcript.Line(fmt::format("you throw at {:.2f} power: {}", powerRatio, toBreak > 0 ? Parts(toBreak) + " to break" : "too weak to break anything"));
}

void FinalWatcher::OnFinished(bool isWin)
{
    m_transcript.Line(isWin ? "the final stage is won" : "the throw misses");
}

} // namespace app
