/*
 * Writes the player's level into a label whenever the widget is shown; the text is not refreshed
 * in between.
 */
#include "game/ui/sublevels/LevelWidget.h"

#include "modules/model/user/User.h"

#include "engine/assets/RefCodec.h"
#include "engine/di/Injector.h"

#include <fmt/format.h>

#include <utility>

namespace Game::UI {

const engine::FieldTable<LevelWidget>& LevelWidget::Fields()
{
    // Starting from the base class's table keeps the inherited fields alongside this one.
    static const auto table = engine::FieldTable<LevelWidget>{UiAnimatedWidget::Fields()}.Add("m_levelText", &LevelWidget::m_levelText);
    return table;
}

void LevelWidget::Inject(engine::Injector& injector)
{
    UiAnimatedWidget::Inject(injector);
    injector.Get(m_user);
}

void LevelWidget::ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate)
{
    UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    engine::Text* label = m_levelText.Get();
    // The stored index is 0-based, so index 0 reads "Level 1". Without a user the label keeps its
    // text.
    if (label && m_user) label->SetText(fmt::format("Level {}", m_user->Data().CurrentLevelIndex.Value() + 1));
}

} // namespace Game::UI
