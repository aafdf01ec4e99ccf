#pragma once

#include "framework/ui/widgets/UiAnimatedWidget.h"

#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}

namespace Game::UI {

// The plain level label, "Level N" for the player's current level; shows itself when created.
class LevelWidget : public Orvex::Core::UI::UiAnimatedWidget {
public:
    static const engine::FieldTable<LevelWidget>& Fields();

    void Inject(engine::Injector& injector) override;
    void ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate) override;

protected:
    void Awake() override { ShowWidget(nullptr, false); }

private:
    engine::Ref<engine::Text> m_levelText;
    ::Modules::Core::Modules::Scripts::Model::User::User* m_user = nullptr;
};

} // namespace Game::UI
