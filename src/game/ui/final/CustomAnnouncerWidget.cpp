/*
 * Wraps an AnnouncerWidget so that callers can ask for a line by announcer name. Showing or hiding
 * this widget also hides the inner announcer, and a line appears only when ShowAnnouncerText looks
 * up the name's key and colour in the config and passes them on with the localization.
 */
#include "game/ui/final/CustomAnnouncerWidget.h"

#include "game/ui/final/AnnouncerWidget.h"

#include "engine/assets/RefCodec.h"
#include "engine/di/Injector.h"
#include "engine/localization/Localization.h"
#include "engine/rendering/ParticleSystem.h"

namespace Game::UI {

const engine::FieldTable<CustomAnnouncerWidget>& CustomAnnouncerWidget::Fields()
{
    static const auto table = engine::FieldTable<CustomAnnouncerWidget>{UiAnimatedWidget::Fields()}
                                  .Add("m_announcerWidget", &CustomAnnouncerWidget::m_announcerWidget)
                                  .Add("m_confettiParticleSystem", &CustomAnnouncerWidget::m_confettiParticleSystem);
    return table;
}

void CustomAnnouncerWidget::Inject(engine::Injector& injector)
{
    injector.GetOptional(m_finalTargetsConfig);
    injector.GetOptional(m_localization);
}

void CustomAnnouncerWidget::ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate)
{
    UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    // Hidden at once, so a line left from an earlier show does not reappear; the slot stays blank
    // until ShowAnnouncerText is called.
    if (AnnouncerWidget* announcer = m_announcerWidget.Get()) announcer->HideWidget(true);
}

void CustomAnnouncerWidget::HideWidget(bool immediate)
{
    UiAnimatedWidget::HideWidget(immediate);
    if (AnnouncerWidget* announcer = m_announcerWidget.Get()) announcer->HideWidget(immediate);
}

void CustomAnnouncerWidget::ShowAnnouncerText(Game::FinalTargetsConfig::AnnouncerName announcerName)
{
    // Confetti depends on the name alone: it plays even when the config, its entry or the
    // announcer is absent and no text can be shown.
    if (announcerName == Game::FinalTargetsConfig::AnnouncerName::Completed)
        if (engine::ParticleSystem* confetti = m_confettiParticleSystem.Get()) confetti->Play();
    const auto* entry = m_finalTargetsConfig ? m_finalTargetsConfig->GetAnnouncer(announcerName) : nullptr;
    AnnouncerWidget* announcer = m_announcerWidget.Get();
    if (entry && announcer) announcer->ShowTranslated(entry->AnnouncerKey, entry->AnnouncerColor, m_localization);
}

} // namespace Game::UI
