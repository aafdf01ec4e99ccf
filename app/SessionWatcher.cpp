/*
 * Waits for the game to enter LevelEndState and then reports the finished level from models looked
 * up once, at construction. These lookups may fail: without the hub nothing is subscribed, without
 * the session model nothing is written, and without the user the line on the player's coins is
 * left out.
 */
#include "SessionWatcher.h"

#include "features/results/MoneyProfitData.h"
#include "game/flow/StateManagerProxy.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/session/MainDataModel.h"
#include "game/flow/states/LevelEndState.h"
#include "modules/model/user/User.h"

#include "engine/di/DiContainer.h"

#include <fmt/format.h>

namespace app {

using Orvex::GameCore::LevelEndState;

SessionWatcher::SessionWatcher(engine::DiContainer& container, Transcript& transcript)
    : m_transcript(transcript)
    , m_hub(container.TryResolve<Orvex::GameCore::StateManagerProxy>())
    , m_session(container.TryResolve<Orvex::GameCore::Main::DataModel>())
    , m_gameData(container.TryResolve<Modules::Core::Modules::Scripts::Model::GameData::GameDataModel>())
    , m_user(container.TryResolve<Modules::Core::Modules::Scripts::Model::User::User>())
{
    // Told after the state's own entry, which fills the record and fires it.
    if (m_hub) m_ended = m_hub->StateEnterSubscribers().Subscribe<LevelEndState>([this](Orvex::GameCore::BaseGameState&) { OnLevelEnded(); });
}

SessionWatcher::~SessionWatcher()
{
    // The handler captures this, so it must not stay subscribed after the watcher is gone; the hub
    // has to outlive the watcher.
    if (m_hub) m_hub->StateEnterSubscribers().Unsubscribe<LevelEndState>(m_ended);
}

void SessionWatcher::OnLevelEnded()
{
    if (!m_session) return;
    const Orvex::GameCore::SessionArgs& record = *m_session->LastSessionData();
    // Looked up by type among the arguments the record carries; a record without it is reported as
    // "no profit".
    const auto profit = record.GetWidgetArgs<Orvex::ResultScreen::MoneyProfitData>();
    // The g format drops trailing zeros, so 250.0 is written as 250 and 12.5 stays 12.5.
    const std::string profitText = profit ? fmt::format("{:g} coins of profit for a {}", profit->SoftMoneyProfit, profit->IsWin ? "win" : "loss")
                                          : "no profit";
    // A missing model reads as 0, the same as a level that earned nothing.
    const int earned = m_gameData ? m_gameData->EarnedCoins : 0;
    m_transcript.Line(fmt::format("the level's record: {}; {}; {} coins earned", record.IsWin ? "won" : "lost", profitText, earned));
    if (m_user) m_transcript.Line(fmt::format("you have {:g} coins", m_user->CoinsCount()));
}

} // namespace app
