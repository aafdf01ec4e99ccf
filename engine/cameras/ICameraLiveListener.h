#pragma once

namespace engine {

// A behaviour a virtual camera tells when it goes live: content lists these on the camera.
class ICameraLiveListener {
public:
    virtual ~ICameraLiveListener() = default;
    virtual void OnCameraLive() = 0;
};

} // namespace engine
