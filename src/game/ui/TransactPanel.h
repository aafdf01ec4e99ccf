#pragma once

#include "framework/ui/UIPanelData.h"
#include "framework/ui/UiPanelOf.h"

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <memory>
#include <string>

namespace Game::UI {

struct TransactData;

// The full-screen curtain that screen changes happen behind. It is shown once and then moved
// by updates: "Close" covers the screen, "Open" reveals it; each clip's end raises the matching
// event, which the waiting screen continues from.
class TransactPanel : public Orvex::Core::UI::UiPanelOf<TransactData>, public engine::IAnimationEventReceiver {
public:
    using TransactData = UI::TransactData;

    static const engine::FieldTable<TransactPanel>& Fields();

    engine::Event<TransactPanel&> EventOpenAnimationFinished;
    engine::Event<TransactPanel&> EventCloseAnimationFinished;

    void UpdatePanel(std::shared_ptr<Orvex::Core::UI::UIPanelData> data) override;

    // True from the end of a close animation to the end of the next open animation.
    bool IsShow() const { return m_isShow; }
    // The direction asked for last.
    bool IsOpen() const;

    void OnAnimationEvent(const engine::AnimationEvent& event) override;
    // Handlers still read the previous IsShow.
    void OnAnimatorOpenAnimationFinished();
    void OnAnimatorCloseAnimationFinished();

private:
    engine::Ref<engine::Animator> m_animator;
    bool m_isShow = false;
};

// What an update asks of the curtain: true to open (reveal the screen), false to close it.
struct TransactData : Orvex::Core::UI::UIPanelData {
    explicit TransactData(bool isOpen = false)
        : IsOpen(isOpen)
    {
    }

    std::string ToString() const;

    bool IsOpen;
};

} // namespace Game::UI
