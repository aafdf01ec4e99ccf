#pragma once

#include "game/final/FinalTargetsConfig.h"

#include "framework/ui/widgets/UiAnimatedWidget.h"

#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

namespace engine {
class Localization;
class ParticleSystem;
}

namespace Game::UI {

class AnnouncerWidget;

// The HUD's announcer slot: turns an announcer name into its translated, coloured line and
// throws confetti for a completed target.
class CustomAnnouncerWidget : public Orvex::Core::UI::UiAnimatedWidget {
public:
    void Inject(engine::Injector& injector) override;

    void ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate) override;
    void HideWidget(bool immediate) override;
    void ShowAnnouncerText(Game::FinalTargetsConfig::AnnouncerName announcerName);

    static const engine::FieldTable<CustomAnnouncerWidget>& Fields();

private:
    engine::Ref<AnnouncerWidget> m_announcerWidget;
    engine::Ref<engine::ParticleSystem> m_confettiParticleSystem;
    Game::FinalTargetsConfig* m_finalTargetsConfig = nullptr;
    engine::Localization* m_localization = nullptr;
};

} // namespace Game::UI
