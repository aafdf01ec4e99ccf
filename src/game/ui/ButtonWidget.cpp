/*
 * Wraps an engine button as an animated widget: a click sets a trigger on the target animator, and
 * showing or hiding the widget also switches the button on or off. Outside code can add its own
 * click listeners to the same button. The button and animator references may be empty, in which
 * case the calls that need them do nothing.
 */
#include "game/ui/ButtonWidget.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"

#include <utility>

namespace Game::UI {

const engine::FieldTable<ButtonWidget>& ButtonWidget::Fields()
{
    // Starts from the base widget's table, so the inherited fields are still read along with these
    // three.
    static const auto table = engine::FieldTable<ButtonWidget>{Orvex::Core::UI::UiAnimatedWidget::Fields()}
                                  .Add("m_button", &ButtonWidget::m_button)
                                  .Add("m_targetAnimator", &ButtonWidget::m_targetAnimator)
                                  .Add("m_clickTrigger", &ButtonWidget::m_clickTrigger);
    return table;
}

void ButtonWidget::Awake()
{
    // Through the virtual call, so a subclass's override hears every click.
    if (engine::Button* button = m_button.Get()) m_onClickListener = button->OnClick().AddListener([this] { OnClick(); });
}

void ButtonWidget::OnDestroy()
{
    // The listener captures this widget, so it has to go before the widget does; the button could
    // otherwise call into a destroyed object.
    if (engine::Button* button = m_button.Get()) button->OnClick().RemoveListener(m_onClickListener);
}

void ButtonWidget::OnClick()
{
    if (engine::Animator* animator = m_targetAnimator.Get()) animator->SetTrigger(m_clickTrigger);
}

void ButtonWidget::ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate)
{
    UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    // Undoes the switch-off made by HideWidget(), so a widget that is shown again takes clicks.
    SetInteractable(true);
}

void ButtonWidget::HideWidget(bool immediate)
{
    // Comes before the base call, so the button is already off when hiding begins.
    SetInteractable(false);
    UiAnimatedWidget::HideWidget(immediate);
}

void ButtonWidget::SetActive(bool isActive)
{
    GetSceneObject().SetActive(isActive);
}

engine::ListenerId ButtonWidget::AddListener(std::function<void()> action)
{
    engine::Button* button = m_button.Get();
    // Without a button the action is dropped and 0 is returned.
    return button ? button->OnClick().AddListener(std::move(action)) : 0;
}

void ButtonWidget::RemoveListener(engine::ListenerId listener)
{
    if (engine::Button* button = m_button.Get()) button->OnClick().RemoveListener(listener);
}

void ButtonWidget::RemoveAllListeners()
{
    // This also removes the widget's own listener from Awake(), so clicks no longer reach
    // OnClick(). To drop one outside listener, use RemoveListener() with its id.
    if (engine::Button* button = m_button.Get()) button->OnClick().RemoveAllListeners();
}

void ButtonWidget::SetInteractable(bool interactable)
{
    if (engine::Button* button = m_button.Get()) button->SetInteractable(interactable);
}

bool ButtonWidget::IsInteractable() const
{
    const engine::Button* button = m_button.Get();
    // A missing button counts as not interactable.
    return button && button->Interactable();
}

} // namespace Game::UI
