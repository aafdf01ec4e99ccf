/*
 * Insets a rectangle by the screen's unsafe margins, converted from pixels to the canvas scaler's
 * reference units. Every resize reads the device afresh and sets both corner offsets, so repeated
 * calls do not add up. Listeners added on enable call it again on a size or orientation change and
 * are removed on disable.
 */
#include "modules/ui3d/UIScreenSafeArea.h"

#include "framework/helpers/DeviceChange.h"

#include "engine/assets/RefCodec.h"
#include "engine/ui/Device.h"

namespace Orvex::Modules::UI {

using Orvex::Core::Utils::DeviceChange;

engine::Rect UIScreenSafeArea::GetScreenSafeArea()
{
    return engine::Device::SafeArea();
}

void UIScreenSafeArea::ResizeSafeArea()
{
    // References already set are kept; missing ones are looked up once found, and otherwise tried
    // again on the next call.
    if (!m_canvasScaler) m_canvasScaler = GetComponentInParent<engine::CanvasScaler>();
    if (!m_rectTransform) m_rectTransform = GetComponent<engine::RectTransform>();
    if (!m_canvasScaler || !m_rectTransform) return;

    const engine::Rect safe = GetScreenSafeArea();
    const glm::vec2 screen = engine::Device::ScreenSize();
    const glm::vec2 reference = m_canvasScaler->ReferenceResolution();
    // A left margin of 100 on a screen 2000 wide, with a reference width of 1000, gives 100 / 2000
    // * 1000 = 50. A side switched off gets 0.
    const glm::vec2 lowerLeft(m_LeftSide ? safe.x / screen.x * reference.x : 0.0f, m_BottomSide ? safe.y / screen.y * reference.y : 0.0f);
    // The far margin is what remains after the safe area: 2000 - 1800 - 100 = 100, so -50. The
    // minus sign moves the corner inwards.
    const glm::vec2 upperRight(m_RightSide ? -(screen.x - safe.width - safe.x) / screen.x * reference.x : 0.0f,
        m_UpSide ? -(screen.y - safe.height - safe.y) / screen.y * reference.y : 0.0f);
    m_rectTransform->SetOffsetMin(lowerLeft);
    m_rectTransform->SetOffsetMax(upperRight);
}

void UIScreenSafeArea::OnEnable()
{
    // The callbacks capture this object, so the ids are kept for OnDisable to remove them.
    m_resolutionListener = DeviceChange::OnResolutionChange().Add([this](const glm::vec2&) { ResizeSafeArea(); });
    m_orientationListener = DeviceChange::OnOrientationChange().Add([this](engine::DeviceOrientation) { ResizeSafeArea(); });
}

void UIScreenSafeArea::OnDisable()
{
    DeviceChange::OnResolutionChange().Remove(m_resolutionListener);
    DeviceChange::OnOrientationChange().Remove(m_orientationListener);
}

const engine::FieldTable<UIScreenSafeArea>& UIScreenSafeArea::Fields()
{
    static const auto table = engine::FieldTable<UIScreenSafeArea>{}
        .Add("m_canvasScaler", &UIScreenSafeArea::m_canvasScaler)
        .Add("m_rectTransform", &UIScreenSafeArea::m_rectTransform)
        .Add("m_LeftSide", &UIScreenSafeArea::m_LeftSide)
        .Add("m_RightSide", &UIScreenSafeArea::m_RightSide)
        .Add("m_UpSide", &UIScreenSafeArea::m_UpSide)
        .Add("m_BottomSide", &UIScreenSafeArea::m_BottomSide);
    return table;
}

} // namespace Orvex::Modules::UI
