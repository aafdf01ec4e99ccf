/*
 * Counts a notification's age in a coroutine and asks for the hide when it reaches the lifetime.
 * Initialize starts the countdown, UpdatePanel only sets m_currentTime back to zero for the
 * running loop to pick up, and DeInitialize stops it.
 */
#include "framework/ui/popups/NotificationPopupPanel.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"

namespace Orvex::Core::UI {

const engine::FieldTable<NotificationPopupPanel>& NotificationPopupPanel::Fields()
{
    static const auto table = engine::FieldTable<NotificationPopupPanel>{UIPanel::Fields()}.Add("m_message", &NotificationPopupPanel::m_message);
    return table;
}

void NotificationPopupPanel::Initialize(std::shared_ptr<UIPanelData> data)
{
    UIMessageBoard::Initialize(std::move(data));
    ShowMessage();
    // A countdown left from an earlier Initialize would add to the same m_currentTime, and the
    // time would run twice as fast.
    StopLifeTime();
    m_lifeTimeCoroutine = StartRoutine(LifeTimeCoroutine());
}

void NotificationPopupPanel::UpdatePanel(std::shared_ptr<UIPanelData> data)
{
    UIMessageBoard::UpdatePanel(std::move(data));
    ShowMessage();
    // With a lifetime of 3 s in both records, an update after 2 s keeps the message up for about 5
    // s in all.
    m_currentTime = 0.0f;
}

void NotificationPopupPanel::DeInitialize()
{
    StopLifeTime();
    UIMessageBoard::DeInitialize();
}

void NotificationPopupPanel::ShowMessage()
{
    if (!Data()) return;
    if (engine::Text* message = m_message.Get()) message->SetText(Data()->Message);
}

float NotificationPopupPanel::LifeTime() const
{
    return Data() ? Data()->LifeTime : CoreUIConfig::DefaultNotificationLifeTimeSeconds;
}

void NotificationPopupPanel::StopLifeTime()
{
    if (m_lifeTimeCoroutine) StopRoutine(m_lifeTimeCoroutine);
    m_lifeTimeCoroutine = {};
}

engine::Routine NotificationPopupPanel::LifeTimeCoroutine()
{
    m_currentTime = 0.0f;
    // The record is read at each pass: an update brings its own lifetime.
    while (m_currentTime + TimeTolerance < LifeTime()) {
        m_currentTime += engine::Engine::Current().Time().DeltaTime();
        co_await engine::NextFrame{};
    }
    // The handle is cleared before the hide, so a StopLifeTime reached from it does not try to
    // stop the routine that is still running.
    m_lifeTimeCoroutine = {};
    InvokeHidePanel();
}

} // namespace Orvex::Core::UI
