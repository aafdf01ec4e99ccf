/*
 * Shows a text through an animator trigger and reports when its animation ends. The clip's event
 * arrives in OnAnimationEvent and goes out as EventAnimationShowFinished, on which the label
 * returns the message to its pool.
 */
#include "game/ui/stats/UIStatsMessage.h"

#include "engine/assets/RefCodec.h"

namespace Game::UI {
namespace {

constexpr const char* ShowTrigger = "show_trigger";

} // namespace

const engine::FieldTable<UIStatsMessage>& UIStatsMessage::Fields()
{
    static const auto table = engine::FieldTable<UIStatsMessage>{}
                                  .Add("m_statsMessageText", &UIStatsMessage::m_statsMessageText)
                                  .Add("m_animator", &UIStatsMessage::m_animator);
    return table;
}

void UIStatsMessage::Show(const std::string& message)
{
    if (engine::Text* text = m_statsMessageText.Get()) text->SetText(message);
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(ShowTrigger);
}

void UIStatsMessage::OnAnimationShowFinish()
{
    EventAnimationShowFinished.Raise(*this);
}

// Events with other names are ignored. The string must match the name in the clip, or the message
// never reports its end.
void UIStatsMessage::OnAnimationEvent(const engine::AnimationEvent& event)
{
    if (event.functionName == "OnAnimationShowFinish") OnAnimationShowFinish();
}

} // namespace Game::UI
