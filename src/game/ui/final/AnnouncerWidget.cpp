/*
 * Shows one coloured line of text that jumps and then shakes. ShowTranslated looks the key up,
 * packs message and colour into data and hands it to ShowWidget, which fills the text and starts
 * the tweens. Both tweens run in one sequence tied to the text's transform, so the next show can
 * find and stop it.
 */
#include "game/ui/final/AnnouncerWidget.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Transform.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Device.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace Game::UI {
namespace {

constexpr float JumpHeightOfScreen = 0.15f;
constexpr float ShakeStrength = 0.5f;
constexpr int ShakeVibrato = 5;
constexpr float ShakeRandomness = 60.0f;

bool IsBlank(std::string_view text)
{
    // Empty text counts as blank, since all_of is true for an empty range. The unsigned char
    // parameter keeps bytes above 127 from reaching isspace as negative values, which is
    // undefined.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

const engine::FieldTable<AnnouncerWidget>& AnnouncerWidget::Fields()
{
    static const auto table = engine::FieldTable<AnnouncerWidget>{UiAnimatedWidget::Fields()}.Add("m_text", &AnnouncerWidget::m_text);
    return table;
}

// A line over the stage, never in the way of a tap.
void AnnouncerWidget::Awake()
{
    if (engine::Text* text = m_text.Get()) text->SetRaycastTarget(false);
}

void AnnouncerWidget::ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate)
{
    UiAnimatedWidgetOf::ShowWidget(std::move(widgetData), immediate);
    engine::Text* text = m_text.Get();
    if (!text) return;
    if (const auto& data = Data()) {
        text->SetText(data->Message);
        text->SetColor(data->Color);
    }
    engine::Transform& line = text->GetTransform();
    // A show over a running one starts its jump afresh instead of fighting it.
    engine::Tweens::KillTarget(&line);
    // Scales the jump with the screen: a screen height of 2000 gives 300.
    const float height = JumpHeightOfScreen * static_cast<float>(engine::Device::ScreenHeight());
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // Appended steps run one after another, so the shake starts when the jump has landed.
    sequence.Append(engine::TransformTweens::LocalJump(line, glm::vec3(0.0f), height, 1, JumpDuration));
    sequence.Append(engine::TransformTweens::ShakeScale(
        line, ShakeDuration, glm::vec3(ShakeStrength), ShakeVibrato, ShakeRandomness, false));
    sequence.SetTarget(&line);
}

bool AnnouncerWidget::ShowTranslated(
    std::string_view announcerKey, const engine::Color& color, const engine::Localization* localization)
{
    // False means nothing was shown: a blank key, no localization, no translation or a blank one
    // each stop before ShowWidget, leaving a line already on screen as it was.
    if (IsBlank(announcerKey)) return false;
    const std::optional<std::string> translation = localization ? localization->Translate(announcerKey) : std::nullopt;
    if (!translation || IsBlank(*translation)) return false;
    auto data = std::make_shared<AnnouncerWidgetData>();
    data->Message = *translation;
    data->Color = color;
    ShowWidget(std::move(data), false);
    return true;
}

} // namespace Game::UI
