#pragma once

#include "framework/ui/UIPanelData.h"
#include "framework/ui/widgets/UiAnimatedWidgetOf.h"

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <string>
#include <string_view>

namespace engine {
class Localization;
class Text;
}

namespace Game::UI {

struct AnnouncerWidgetData : Orvex::Core::UI::UIPanelData {
    std::string Message;
    engine::Color Color = engine::Color::White();
};

// A big coloured line of text that jumps in and shakes.
class AnnouncerWidget : public Orvex::Core::UI::UiAnimatedWidgetOf<AnnouncerWidgetData> {
public:
    using AnnouncerWidgetData = Game::UI::AnnouncerWidgetData;

    static constexpr float JumpDuration = 0.5f;
    static constexpr float ShakeDuration = 0.5f;

    void ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate) override;

    // Shows the translation of `announcerKey` in `color`; a blank key, a key without a
    // translation or a blank translation shows nothing. True when shown.
    bool ShowTranslated(std::string_view announcerKey, const engine::Color& color, const engine::Localization* localization);

    static const engine::FieldTable<AnnouncerWidget>& Fields();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> m_text;
};

} // namespace Game::UI
