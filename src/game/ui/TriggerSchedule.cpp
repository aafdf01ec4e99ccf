/*
 * Counts a random delay down while an animator state runs and then sets the trigger on that
 * animator. OnStateEnter draws the delay from the settings, so ReadFields has to come before it
 * for an authored range to apply.
 */
#include "game/ui/TriggerSchedule.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/serialization/JsonRecord.h"
#include "engine/serialization/codecs/GlmCodecs.h"

namespace Game::UI {

const engine::FieldTable<TriggerSchedule::Settings>& TriggerSchedule::Settings::Fields()
{
    static const auto table = engine::FieldTable<Settings>{}
                                  .Add("m_triggerName", &Settings::m_triggerName)
                                  .Add("m_delayRange", &Settings::m_delayRange);
    return table;
}

bool TriggerSchedule::ReadFields(const nlohmann::ordered_json& fields, std::string& error)
{
    return engine::JsonRecord::FromJson(fields, m_settings, error);
}

void TriggerSchedule::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int)
{
    m_animator = &animator;
    m_delay = engine::Engine::Current().Random().Range(m_settings.m_delayRange.x, m_settings.m_delayRange.y);
}

void TriggerSchedule::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int)
{
    m_delay -= engine::Engine::Current().Time().DeltaTime();
    // Fires on the first update below zero, not at zero: a delay of 7 with steps of 0.5 reaches 0
    // after 14 updates and fires on the 15th.
    if (m_delay >= 0.0f || !m_animator) return;
    m_animator->SetTrigger(m_settings.m_triggerName);
    m_delay = FiredDelay;
}

} // namespace Game::UI
