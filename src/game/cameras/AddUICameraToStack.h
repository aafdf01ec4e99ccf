#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/FieldTable.h"

namespace Game {

// Draws the UI camera (tagged "UiCamera") as an overlay on top of the base camera.
class AddUICameraToStack : public engine::Behaviour {
public:
    static constexpr const char* UiCameraTag = "UiCamera";

    // The cached UI camera, else the one tagged "UiCamera" (then cached); none without one.
    engine::Camera* UiCamera();
    // Takes the UI camera off the stack and makes it a base camera again.
    void Destroy();

    static const engine::FieldTable<AddUICameraToStack>& Fields();

protected:
    void Start() override;

private:
    engine::Ref<engine::Camera> m_cameraWithStack;
    engine::Ref<engine::Camera> m_uiCamera;
};

} // namespace Game
