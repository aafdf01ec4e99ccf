#pragma once

#include "game/flow/BaseGameStateEvent.h"
#include "game/ui/sublevels/CellsWindow.h"
#include "game/ui/sublevels/SubLevelCell.h"

#include "framework/ui/widgets/UiAnimatedWidget.h"

#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}

namespace Orvex::GameCore {
class GameCoreConfig;
class StateManagerProxy;
} // namespace Orvex::GameCore

namespace Game::UI {

// The HUD's strip of the level's sub-levels: the current and next level numbers, and one cell
// per sub-level (a window of them with "..." for long levels). It lays itself out again at every
// sub-level start; the cell of a sub-level just finished plays its completion.
class SublevelsWidget : public Orvex::Core::UI::UiAnimatedWidget {
public:
    // How long a finished cell waits before its completion plays.
    static constexpr float CompleteAnimationDelay = 0.5f;

    static const engine::FieldTable<SublevelsWidget>& Fields();

    void Inject(engine::Injector& injector) override;

    void ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate) override;
    void HideWidget(bool immediate) override;

    void SetupWidget();

protected:
    virtual int LevelIndex() const;
    virtual int SubLevelIndex() const;
    virtual int SubLevelsCount() const;

    void Start() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    bool m_showOnStart = true;
    engine::Ref<engine::Text> m_currentLevelText;
    engine::Ref<engine::Text> m_nextLevelText;
    std::vector<engine::Ref<SubLevelCell>> m_subLevelCells;
    // The highest sub-level index laid out so far; -1 before the first layout.
    int m_lastUserSubLevelIndex = -1;

    std::vector<WindowCell> m_window;
    Orvex::GameCore::BaseGameStateEvent::HandlerId m_subLevelStartHandler = 0;

    Orvex::GameCore::GameCoreConfig* m_gameCoreConfig = nullptr;
    ::Modules::Core::Modules::Scripts::Model::User::User* m_user = nullptr;
    Orvex::GameCore::StateManagerProxy* m_stateManagerProxy = nullptr;
};

} // namespace Game::UI
