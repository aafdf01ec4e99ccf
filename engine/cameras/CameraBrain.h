#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class VirtualCamera;

// Sits on a real camera and, once the virtual cameras have placed themselves after the
// after-animation update, gives it the live virtual camera's pose and lens. A camera that takes
// over goes live (its listeners are told) before its pose is handed on; the cut is immediate.
class CameraBrain : public Behaviour {
public:
    // The live camera as of the last frame, or none.
    VirtualCamera* ActiveVirtualCamera() const { return m_live.Get(); }

    // Picks the live camera and hands on its pose and lens now.
    void ManualUpdate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VirtualCamera> m_live;
};

} // namespace engine
