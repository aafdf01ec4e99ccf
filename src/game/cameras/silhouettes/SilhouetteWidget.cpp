/*
 * Puts one silhouette camera's live image on a UI panel. ShowWidget opens the manager's framing
 * period, has a texture made to the image's size, schedules the end of the period and then
 * connects texture and camera; HideWidget switches the camera off again. The camera comes with the
 * widget data, while the manager is reached through the injected CamerasManager and may be absent.
 */
#include "game/cameras/silhouettes/SilhouetteWidget.h"

#include "game/cameras/CamerasManager.h"
#include "game/cameras/silhouettes/SilhouetteCamerasManager.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Game {

const engine::FieldTable<SilhouetteWidget>& SilhouetteWidget::Fields()
{
    static const auto table = engine::FieldTable<SilhouetteWidget>{UiAnimatedWidget::Fields()}.Add("m_rawImage", &SilhouetteWidget::m_rawImage);
    return table;
}

void SilhouetteWidget::Inject(engine::Injector& injector)
{
    CamerasManager* camerasManager = nullptr;
    injector.GetOptional(camerasManager);
    m_camerasManager = camerasManager;
}

SilhouetteCamerasManager* SilhouetteWidget::Manager() const
{
    const CamerasManager* camerasManager = m_camerasManager.Get();
    return camerasManager ? camerasManager->SilhouetteCamerasManager() : nullptr;
}

void SilhouetteWidget::ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate)
{
    // The data is moved away here, so the code below reads it back through Data().
    UiAnimatedWidgetOf::ShowWidget(std::move(widgetData), immediate);
    SilhouetteCamerasManager* manager = Manager();
    engine::Camera* camera = Data() ? Data()->Camera.Get() : nullptr;
    engine::RawImage* image = m_rawImage.Get();
    if (!manager || !camera || !image) {
        engine::Log::Error("{}: a silhouette picture needs the silhouette cameras, a camera and a raw image", GetSceneObject().Name());
        return;
    }
    manager->SetIsBoundsCalculating(true);
    const auto* rect = image->GetComponent<engine::RectTransform>();
    const glm::vec2 size = rect ? rect->Size() : glm::vec2(0.0f);
    // Rounds up so the texture is not smaller than the image: 255.2 by 128 becomes 256 by 128.
    // Without a RectTransform the size is zero and no new texture is made.
    manager->SetSilhouetteCamera(camera, static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
    // The callback runs after the delay, when the manager may be gone, so it holds a reference it
    // can test instead of a raw pointer.
    const engine::Ref<SilhouetteCamerasManager> settling(manager);
    engine::Tweens::NewSequence().AppendInterval(BoundsCalculationTime).AppendCallback([settling] {
        if (SilhouetteCamerasManager* live = settling.Get()) live->SetIsBoundsCalculating(false);
    });
    // Must follow SetSilhouetteCamera, or the image would show the camera's previous target.
    image->SetTexture(camera->TargetTexture());
    // Followers skip disabled cameras, so this also lets the framing begin.
    camera->SetEnabled(true);
}

void SilhouetteWidget::HideWidget(bool immediate)
{
    UiAnimatedWidgetOf::HideWidget(immediate);
    // Stops both the rendering and the follower's framing; the texture stays with the manager
    // until Dispose.
    if (engine::Camera* camera = Data() ? Data()->Camera.Get() : nullptr) camera->SetEnabled(false);
}

} // namespace Game
