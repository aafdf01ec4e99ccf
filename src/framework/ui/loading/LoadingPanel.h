#pragma once

#include "framework/ui/UIPanel.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Image.h"

namespace Orvex::Core::UI {

// The overlay that covers the screen while something loads. It starts transparent, so a short
// load never flashes a spinner; after m_delayBeforeShow its background fades in and the spinner
// turns, and from then on it refuses to be hidden (CanHide false) for m_minShowLoadingDuration.
// Times are scaled game time.
class LoadingPanel : public UIPanel {
public:
    static constexpr float SHOW_ANIM_DURATION_SEC = 0.2f;

    static const engine::FieldTable<LoadingPanel>& Fields();

    void ShowPanel(bool showInstance) override;
    void HidePanel(bool hideInstance) override;
    void Tick() override;

    // True once the background and spinner have appeared.
    bool ShowLoading() const { return m_showLoading; }
    const engine::ReadOnlyReactiveProperty<bool>& CanHide() const { return m_canHide; }
    // True shortly after the visual appeared; false when an overlay whose visual appeared starts hiding.
    engine::Event<bool> TriggerVisual;

protected:
    void OnDestroy() override;

private:
    // Summed frame steps are floats; this keeps a wait of exactly N frames from ending a frame late.
    static constexpr double TimeTolerance = 1e-6;

    void ShowVisual(double now);
    void StopSpinner();

    engine::Ref<engine::Image> m_bgImage;
    engine::Ref<engine::Transform> m_loadingTransform;
    float m_delayBeforeShow = 0.5f;
    float m_minShowLoadingDuration = 0.5f;
    double m_panelStartTime = 0.0;
    double m_showLoadingStartTime = 0.0;
    bool m_showLoading = false;
    engine::ReactiveProperty<bool> m_canHide{true};
    engine::Subscription m_visualTrigger;
};

} // namespace Orvex::Core::UI
