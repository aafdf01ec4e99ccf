/*
 * Fills the zone strip from the player's current level each time it is shown. The level picks the
 * zone, the zone gives its first level, its length and its successor, and the window layout turns
 * these into the entries the level cells draw. Inject has to come before showing: without a user
 * the strip takes level 0, and without a config it switches its cells off. The level is read once
 * per ShowWidget, so a new level appears with the next call.
 */
#include "game/ui/zones/ZonesWidget.h"

#include "game/ui/weapons/ImageSprites.h"
#include "game/ui/zones/ZonesConfig.h"

#include "modules/model/user/User.h"

#include "engine/assets/RefCodec.h"
#include "engine/di/Injector.h"

#include <utility>

namespace Game::UI {

const engine::FieldTable<ZonesWidget>& ZonesWidget::Fields()
{
    static const auto table = engine::FieldTable<ZonesWidget>{UiAnimatedWidget::Fields()}
                                  .Add("m_showOnAwake", &ZonesWidget::m_showOnAwake)
                                  .Add("m_zonesWidgetZoneCellCurrent", &ZonesWidget::m_zonesWidgetZoneCellCurrent)
                                  .Add("m_zonesWidgetZoneCellNext", &ZonesWidget::m_zonesWidgetZoneCellNext)
                                  .Add("m_zonesWidgetLevelCells", &ZonesWidget::m_zonesWidgetLevelCells);
    return table;
}

void ZonesWidget::Inject(engine::Injector& injector)
{
    UiAnimatedWidget::Inject(injector);
    injector.Get(m_user);
    injector.Get(m_zonesConfig);
}

void ZonesWidget::Awake()
{
    if (m_showOnAwake) ShowWidget(nullptr, false);
}

void ZonesWidget::ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate)
{
    UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    const int levelIndex = m_user ? m_user->Data().CurrentLevelIndex.Value() : 0;
    const ZonesConfig::ZoneItem* zone = m_zonesConfig ? m_zonesConfig->GetZoneItem(levelIndex) : nullptr;
    if (!zone) {
        SwitchCellsOff();
        return;
    }
    // Read before the next zone is looked up: that look-up writes the range of the zone it answers.
    const int firstLevel = zone->MinLevelIndex;
    // Asked with the same level as the look-up, so an endless zone has the same length in both
    // places.
    const int zoneSize = zone->LengthFor(levelIndex);
    const ZonesConfig::ZoneItem* next = m_zonesConfig->GetNextZoneItem(zone);

    if (ZonesWidgetZoneCell* current = m_zonesWidgetZoneCellCurrent.Get()) {
        SetShown(current, true);
        current->Setup(*zone, 0);
    }
    if (ZonesWidgetZoneCell* nextCell = m_zonesWidgetZoneCellNext.Get()) {
        SetShown(nextCell, next != nullptr);
        if (next) nextCell->Setup(*next, 1);
    }

    // The layout takes the player's place in the zone counted from 1: level index 7 in a zone that
    // starts at 5 is place 3. Adding the zone's start to a window number gives the level number
    // over the whole chain, so 3 is drawn as 8, the number of level index 7.
    LayOutCellsWindow(static_cast<int>(m_zonesWidgetLevelCells.size()), zoneSize, levelIndex - firstLevel + 1, m_window);
    ShowCellsWindow(m_zonesWidgetLevelCells, m_window, [&](ZonesWidgetLevelCell& cell, const WindowCell& shown) {
        if (shown.kind == WindowCell::Kind::Dots) cell.SetupDots(firstLevel + shown.number, levelIndex);
        else cell.Setup(firstLevel + shown.number, levelIndex);
    });
}

void ZonesWidget::SwitchCellsOff()
{
    SetShown(m_zonesWidgetZoneCellCurrent.Get(), false);
    SetShown(m_zonesWidgetZoneCellNext.Get(), false);
    for (const auto& cell : m_zonesWidgetLevelCells) SetShown(cell.Get(), false);
}

} // namespace Game::UI
