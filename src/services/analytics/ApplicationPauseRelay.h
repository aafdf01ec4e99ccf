#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <functional>

namespace Orvex::Core::Analytics {

// Hands the application's pause notifications to a service that is not a scene object. It
// lives on its own kept-alive object from Create until Destroy.
class ApplicationPauseRelay : public engine::Behaviour {
public:
    static engine::Ref<ApplicationPauseRelay> Create(std::function<void(bool paused)> onPause);
    static void Destroy(engine::Ref<ApplicationPauseRelay>& relay);

protected:
    void OnApplicationPause(bool paused) override;

private:
    std::function<void(bool)> m_onPause;
};

} // namespace Orvex::Core::Analytics
