/*
 * Fills the sub-level strip from the player's progress and keeps it current while shown.
 * ShowWidget lays the strip out at once and subscribes to the entry of SubLevelStartState, which
 * runs SetupWidget again; HideWidget ends the subscription. SetupWidget reads the level and
 * sub-level from the user, compares the latter with m_lastUserSubLevelIndex to spot progress, then
 * has LayOutCellsWindow choose the numbers and ShowCellsWindow hand them to the cells.
 */
#include "game/ui/sublevels/SublevelsWidget.h"

#include "game/flow/StateManagerProxy.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/states/SubLevelStartState.h"

#include "modules/model/user/User.h"

#include "engine/assets/RefCodec.h"
#include "engine/di/Injector.h"

#include <string>
#include <utility>

namespace Game::UI {

const engine::FieldTable<SublevelsWidget>& SublevelsWidget::Fields()
{
    static const auto table = engine::FieldTable<SublevelsWidget>{UiAnimatedWidget::Fields()}
                                  .Add("m_showOnStart", &SublevelsWidget::m_showOnStart)
                                  .Add("m_currentLevelText", &SublevelsWidget::m_currentLevelText)
                                  .Add("m_nextLevelText", &SublevelsWidget::m_nextLevelText)
                                  .Add("m_subLevelCells", &SublevelsWidget::m_subLevelCells);
    return table;
}

void SublevelsWidget::Inject(engine::Injector& injector)
{
    UiAnimatedWidget::Inject(injector);
    injector.Get(m_gameCoreConfig);
    injector.Get(m_user);
    injector.Get(m_stateManagerProxy);
}

void SublevelsWidget::Start()
{
    if (m_showOnStart) ShowWidget(nullptr, false);
}

void SublevelsWidget::OnDestroy()
{
    // Goes through HideWidget for its Unsubscribe: the subscribed callback captures this and must
    // not outlive the widget.
    HideWidget(false);
}

void SublevelsWidget::ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate)
{
    UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    SetupWidget();
    // A second show keeps the one subscription.
    Unsubscribe();
    if (m_stateManagerProxy)
        m_subLevelStartHandler = m_stateManagerProxy->StateEnterSubscribers().Subscribe<Orvex::GameCore::SubLevelStartState>(
            [this](Orvex::GameCore::BaseGameState&) { SetupWidget(); });
}

void SublevelsWidget::HideWidget(bool immediate)
{
    UiAnimatedWidget::HideWidget(immediate);
    Unsubscribe();
}

void SublevelsWidget::Unsubscribe()
{
    // A handler of 0 means no subscription, so this can be called before the first show or twice
    // in a row.
    if (m_subLevelStartHandler == 0 || !m_stateManagerProxy) return;
    m_stateManagerProxy->StateEnterSubscribers().Unsubscribe<Orvex::GameCore::SubLevelStartState>(m_subLevelStartHandler);
    m_subLevelStartHandler = 0;
}

void SublevelsWidget::SetupWidget()
{
    const int levelIndex = LevelIndex();
    const int subLevelIndex = SubLevelIndex();
    bool animate = false;
    // -1 means no index has been seen yet. The first layout only records it, so a widget opened
    // midway does not animate sub-levels finished earlier.
    if (m_lastUserSubLevelIndex == -1) {
        m_lastUserSubLevelIndex = subLevelIndex;
    } else if (m_lastUserSubLevelIndex < subLevelIndex) {
        m_lastUserSubLevelIndex = subLevelIndex;
        // A rise from index 1 to 2 animates once: the new index is already stored, so another
        // layout at 2 leaves animate false.
        animate = true;
    }

    if (engine::Text* current = m_currentLevelText.Get()) current->SetText(std::to_string(levelIndex + 1));
    // The index is 0-based: level index 0 shows 1 as the current level and 2 as the next.
    if (engine::Text* next = m_nextLevelText.Get()) next->SetText(std::to_string(levelIndex + 2));

    // LayOutCellsWindow counts from 1, so the 0-based sub-level index is raised by one.
    LayOutCellsWindow(static_cast<int>(m_subLevelCells.size()), SubLevelsCount(), subLevelIndex + 1, m_window);
    ShowCellsWindow(m_subLevelCells, m_window, [&](SubLevelCell& cell, const WindowCell& shown) {
        if (shown.kind == WindowCell::Kind::Dots) {
            cell.SetupDots(shown.number, subLevelIndex, levelIndex);
            // A dots cell stands for a hidden number, so it never plays the completion animation.
            return;
        }
        cell.Setup(shown.number, subLevelIndex, levelIndex);
        // The 1-based number equal to the 0-based current index is the sub-level just before the
        // current one: at index 2, cell 2 animates while cell 3 is the current one.
        if (animate && shown.number == subLevelIndex) cell.ShowCompleteAnimation(CompleteAnimationDelay);
    });
}

int SublevelsWidget::LevelIndex() const
{
    return m_user ? m_user->Data().CurrentLevelIndex.Value() : 0;
}

int SublevelsWidget::SubLevelIndex() const
{
    return m_user ? m_user->Data().CurrentSubLevel.Value() : 0;
}

// Gives 0 when the config, its levels or the level's entry is absent; the layout then sets no
// numbers and every cell is switched off.
int SublevelsWidget::SubLevelsCount() const
{
    Orvex::GameCore::LevelsConfig* levels = m_gameCoreConfig ? m_gameCoreConfig->GetLevelsConfig() : nullptr;
    const Orvex::GameCore::LevelsConfig::LevelConfig* level = levels ? levels->PeekLevelConfig(LevelIndex()) : nullptr;
    return level ? static_cast<int>(level->SubLevels.size()) : 0;
}

} // namespace Game::UI
