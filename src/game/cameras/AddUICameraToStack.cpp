/*
 * Puts the tagged UI camera on the base camera's stack at Start and takes it off again in Destroy,
 * both finding it through UiCamera.
 */
#include "game/cameras/AddUICameraToStack.h"

#include "engine/assets/RefCodec.h"
#include "engine/log/Log.h"

namespace Game {

const engine::FieldTable<AddUICameraToStack>& AddUICameraToStack::Fields()
{
    static const auto table = engine::FieldTable<AddUICameraToStack>{}.Add("m_cameraWithStack", &AddUICameraToStack::m_cameraWithStack);
    return table;
}

engine::Camera* AddUICameraToStack::UiCamera()
{
    // A failed search leaves the reference empty, so the next call searches again.
    if (!m_uiCamera) m_uiCamera = engine::Camera::FindByTag(UiCameraTag);
    return m_uiCamera.Get();
}

void AddUICameraToStack::Start()
{
    engine::Camera* uiCamera = UiCamera();
    engine::Camera* base = m_cameraWithStack.Get();
    if (!uiCamera || !base) {
        // The last argument tells the failures apart: a camera's name there means that the UI
        // camera is the missing one.
        engine::Log::Error("{}: no camera tagged \"{}\" to stack on {}", GetSceneObject().Name(), UiCameraTag,
            base ? base->GetSceneObject().Name() : "no base camera");
        return;
    }
    uiCamera->SetRenderType(engine::CameraRenderType::Overlay);
    base->AddToStack(*uiCamera);
}

void AddUICameraToStack::Destroy()
{
    engine::Camera* uiCamera = UiCamera();
    if (!uiCamera) return;
    // Even when the base camera is gone, the UI camera still gets its render type back below.
    if (engine::Camera* base = m_cameraWithStack.Get()) base->RemoveFromStack(*uiCamera);
    uiCamera->SetRenderType(engine::CameraRenderType::Base);
}

} // namespace Game
