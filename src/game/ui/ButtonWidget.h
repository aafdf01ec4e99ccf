#pragma once

#include "framework/ui/widgets/UiAnimatedWidget.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Button.h"

#include <functional>
#include <memory>
#include <string>

namespace Game::UI {

// Base of the game's buttons: an animated widget around one button that plays a click trigger
// when pressed. Subclasses react to the click by overriding OnClick.
class ButtonWidget : public Orvex::Core::UI::UiAnimatedWidget {
public:
    static const engine::FieldTable<ButtonWidget>& Fields();

    void ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate) override;
    // The button ignores presses from here on, while the hide animation still plays.
    void HideWidget(bool immediate) override;

    virtual void OnClick();
    // Switches the widget's own scene object.
    virtual void SetActive(bool isActive);

    // 0, and nothing added, without a button.
    engine::ListenerId AddListener(std::function<void()> action);
    void RemoveListener(engine::ListenerId listener);
    // The widget's own click reaction included.
    void RemoveAllListeners();

    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    engine::Button* Button() const { return m_button.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Animator> m_targetAnimator;
    std::string m_clickTrigger = "click";
    engine::ListenerId m_onClickListener = 0;
};

} // namespace Game::UI
