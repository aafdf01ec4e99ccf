#pragma once

#include "game/ui/sublevels/CellsWindow.h"
#include "game/ui/zones/ZonesWidgetLevelCell.h"
#include "game/ui/zones/ZonesWidgetZoneCell.h"

#include "framework/ui/widgets/UiAnimatedWidget.h"

#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <memory>
#include <vector>

namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}

namespace Game::UI {

class ZonesConfig;

// The menu's zone strip: the current and the next zone's icons and a window of the current
// zone's levels. Without a zone for the player's level there is nothing to show: every cell
// is switched off.
class ZonesWidget : public Orvex::Core::UI::UiAnimatedWidget {
public:
    static const engine::FieldTable<ZonesWidget>& Fields();

    void Inject(engine::Injector& injector) override;
    void ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate) override;

protected:
    void Awake() override;

private:
    void SwitchCellsOff();

    bool m_showOnAwake = true;
    engine::Ref<ZonesWidgetZoneCell> m_zonesWidgetZoneCellCurrent;
    engine::Ref<ZonesWidgetZoneCell> m_zonesWidgetZoneCellNext;
    std::vector<engine::Ref<ZonesWidgetLevelCell>> m_zonesWidgetLevelCells;

    std::vector<WindowCell> m_window;
    ::Modules::Core::Modules::Scripts::Model::User::User* m_user = nullptr;
    ZonesConfig* m_zonesConfig = nullptr;
};

} // namespace Game::UI
