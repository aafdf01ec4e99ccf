#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/Device.h"

#include <glm/glm.hpp>

namespace Orvex::Core::Utils {

// Polls the screen size and the device orientation twice a second of scaled time and announces
// changes to everyone through two shared events; the size first when both change at once.
// Lying flat (face up or down) and an undetermined orientation are not changes.
class DeviceChange : public engine::Behaviour {
public:
    static constexpr float CheckDelay = 0.5f;

    static engine::Event<const glm::vec2&>& OnResolutionChange();
    static engine::Event<engine::DeviceOrientation>& OnOrientationChange();

protected:
    // Polls for as long as this object lives and is active.
    void Start() override;

private:
    engine::Routine Poll();

    static inline glm::vec2 s_resolution{0.0f};
    static inline engine::DeviceOrientation s_orientation = engine::DeviceOrientation::Unknown;
};

} // namespace Orvex::Core::Utils
