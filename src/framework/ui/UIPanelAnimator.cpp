/*
 * Hands the show or hide settings to an animator as parameters, fires the matching trigger, and
 * later tells whether layer 0 has reached the end state. Showing and hiding share one path and
 * differ only in the config and in which trigger is cleared and which is set. The configured delay
 * is not applied here, so a caller that wants it has to wait before it starts the play.
 */
#include "framework/ui/UIPanelAnimator.h"

#include "engine/assets/RefCodec.h"

namespace Orvex::Core::UI {

const engine::FieldTable<UIPanelAnimator::Config>& UIPanelAnimator::Config::Fields()
{
    // Built once, on the first call. The keys are plain strings, so renaming a member leaves its
    // key as it was until the string is changed too.
    static const auto table = engine::FieldTable<Config>{}
                                  .Add("m_delay", &Config::m_delay)
                                  .Add("m_speed", &Config::m_speed)
                                  .Add("m_useInstance", &Config::m_useInstance)
                                  .Add("m_useScale", &Config::m_useScale)
                                  .Add("m_horizontalAlign", &Config::m_horizontalAlign)
                                  .Add("m_verticalAlign", &Config::m_verticalAlign);
    return table;
}

const engine::FieldTable<UIPanelAnimator>& UIPanelAnimator::Fields()
{
    static const auto table = engine::FieldTable<UIPanelAnimator>{}
                                  .Add("m_animator", &UIPanelAnimator::m_animator)
                                  .Add("m_showConfig", &UIPanelAnimator::m_showConfig)
                                  .Add("m_hideConfig", &UIPanelAnimator::m_hideConfig);
    return table;
}

void UIPanelAnimator::PlayShow(bool instant) const
{
    Play(m_showConfig, instant, HideTrigger, ShowTrigger);
}

void UIPanelAnimator::PlayHide(bool instant) const
{
    Play(m_hideConfig, instant, ShowTrigger, HideTrigger);
}

void UIPanelAnimator::Play(const Config& config, bool instant, const char* resetTrigger, const char* setTrigger) const
{
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    // A speed of 0 would freeze an animated play half way; the slowest play is 0.01.
    animator->SetSpeed(instant ? 0.0f : (config.m_speed > 0.0f ? config.m_speed : 0.01f));
    // An instant play sets this whatever the config says. With a configured speed of -2 and no
    // instant play, the speed above becomes 0.01 and this flag follows the config.
    animator->SetBool("use_instance", instant || config.m_useInstance);
    animator->SetInteger("horizontal_align", static_cast<int>(config.m_horizontalAlign));
    animator->SetInteger("vertical_align", static_cast<int>(config.m_verticalAlign));
    animator->SetBool("use_scale", config.m_useScale);
    // The parameters are in place before any trigger changes. Clearing the opposite trigger first
    // keeps an earlier, still pending request from competing with this one.
    animator->ResetTrigger(resetTrigger);
    animator->SetTrigger(setTrigger);
}

bool UIPanelAnimator::IsShow() const
{
    return IsInState(ShowState);
}

bool UIPanelAnimator::IsHide() const
{
    return IsInState(HideState);
}

bool UIPanelAnimator::IsInState(const char* state) const
{
    const engine::Animator* animator = m_animator.Get();
    return animator && animator->GetCurrentStateInfo(0).IsName(state);
}

} // namespace Orvex::Core::UI
