/*
 * Turns updates into curtain animations and animation events back into C++ events. UpdatePanel
 * picks a trigger from the data; when the clip ends, OnAnimationEvent routes its named event to a
 * handler that raises the matching event and then sets m_isShow. IsOpen therefore changes with the
 * request, IsShow only with the finished animation.
 */
#include "game/ui/TransactPanel.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

#include <fmt/format.h>

#include <utility>

namespace Game::UI {

const engine::FieldTable<TransactPanel>& TransactPanel::Fields()
{
    static const auto table =
        engine::FieldTable<TransactPanel>{Orvex::Core::UI::UIPanel::Fields()}.Add("m_animator", &TransactPanel::m_animator);
    return table;
}

void TransactPanel::UpdatePanel(std::shared_ptr<Orvex::Core::UI::UIPanelData> data)
{
    // The base goes first because IsOpen below reads Data(), which has to be the new request by
    // then.
    UiPanelOf::UpdatePanel(std::move(data));
    if (engine::Animator* animator = m_animator.Get()) {
        animator->GetSceneObject().SetActive(true);
        animator->SetTrigger(IsOpen() ? "Open" : "Close");
    }
    // An open curtain lets touches through to the screen it uncovers.
    for (engine::Graphic* cover : GetSceneObject().GetComponentsInChildren<engine::Graphic>(true)) cover->SetRaycastTarget(!IsOpen());
    // Over every panel of its order.
    GetTransform().SetAsLastSibling();
}

bool TransactPanel::IsOpen() const
{
    // No data counts as closed, so such an update plays "Close" and keeps touches blocked.
    return Data() && Data()->IsOpen;
}

void TransactPanel::OnAnimationEvent(const engine::AnimationEvent& event)
{
    if (event.functionName == "OnAnimatorOpenAnimationFinished") OnAnimatorOpenAnimationFinished();
    else if (event.functionName == "OnAnimatorCloseAnimationFinished") OnAnimatorCloseAnimationFinished();
}

void TransactPanel::OnAnimatorOpenAnimationFinished()
{
    EventOpenAnimationFinished.Raise(*this);
    m_isShow = false;
}

void TransactPanel::OnAnimatorCloseAnimationFinished()
{
    EventCloseAnimationFinished.Raise(*this);
    m_isShow = true;
}

std::string TransactData::ToString() const
{
    return fmt::format("[TransactData IsOpen={}]", IsOpen ? "True" : "False");
}

} // namespace Game::UI
