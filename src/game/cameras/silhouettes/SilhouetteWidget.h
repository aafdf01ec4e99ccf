#pragma once

#include "framework/ui/UIPanelData.h"
#include "framework/ui/widgets/UiAnimatedWidgetOf.h"

#include "engine/core/Object.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/RawImage.h"

#include <memory>

namespace Game {

class CamerasManager;
class SilhouetteCamerasManager;

// A preview picture on the fight screen: the live image of one silhouette camera.
class SilhouetteWidgetData : public Orvex::Core::UI::UIPanelData {
public:
    engine::Ref<engine::Camera> Camera;
};

// Shows a silhouette camera's picture. Each show gives the camera a new texture of the
// picture's size and lets the previews settle their framing for a tenth of a second.
class SilhouetteWidget : public Orvex::Core::UI::UiAnimatedWidgetOf<SilhouetteWidgetData> {
public:
    static constexpr float BoundsCalculationTime = 0.1f;

    void Inject(engine::Injector& injector) override;

    void ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate) override;
    void HideWidget(bool immediate) override;

    static const engine::FieldTable<SilhouetteWidget>& Fields();

private:
    SilhouetteCamerasManager* Manager() const;

    engine::Ref<engine::RawImage> m_rawImage;
    engine::Ref<CamerasManager> m_camerasManager;
};

} // namespace Game
