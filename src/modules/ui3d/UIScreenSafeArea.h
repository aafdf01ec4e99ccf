#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Orvex::Modules::UI {

// Keeps its rectangle clear of the screen's unsafe border (notches, rounded corners) on the sides
// switched on, in the canvas scaler's reference units. It fits when it is created and, while
// enabled, whenever the device's size or orientation changes.
class UIScreenSafeArea : public engine::Behaviour {
public:
    // In screen pixels.
    static engine::Rect GetScreenSafeArea();
    // Without a canvas scaler above it or a rectangle of its own it does nothing.
    void ResizeSafeArea();

    static const engine::FieldTable<UIScreenSafeArea>& Fields();

protected:
    void Awake() override { ResizeSafeArea(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::CanvasScaler> m_canvasScaler;
    engine::Ref<engine::RectTransform> m_rectTransform;
    bool m_LeftSide = true;
    bool m_RightSide = true;
    bool m_UpSide = true;
    bool m_BottomSide = true;
    engine::Event<>::Id m_resolutionListener = 0;
    engine::Event<>::Id m_orientationListener = 0;
};

} // namespace Orvex::Modules::UI
