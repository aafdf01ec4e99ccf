#pragma once

#include "framework/ui/UIMessageBoard.h"
#include "framework/ui/popups/NotificationPopupPanelData.h"

#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Text.h"

namespace Orvex::Core::UI {

// A message that asks for its own hide once its record's LifeTime of scaled time has passed
// since it was initialised, or since its last update.
class NotificationPopupPanel : public UIMessageBoard<NotificationPopupPanelData> {
public:
    static const engine::FieldTable<NotificationPopupPanel>& Fields();

    void Initialize(std::shared_ptr<UIPanelData> data) override;
    void UpdatePanel(std::shared_ptr<UIPanelData> data) override;
    void DeInitialize() override;

    // Seconds shown so far, counted again from each update.
    float CurrentTime() const { return m_currentTime; }

private:
    // Summed frame steps are floats; this keeps a lifetime of exactly N frames from ending a frame late.
    static constexpr float TimeTolerance = 1e-5f;

    void ShowMessage();
    float LifeTime() const;
    void StopLifeTime();
    engine::Routine LifeTimeCoroutine();

    engine::Ref<engine::Text> m_message;
    engine::RoutineHandle m_lifeTimeCoroutine;
    float m_currentTime = 0.0f;
};

} // namespace Orvex::Core::UI
