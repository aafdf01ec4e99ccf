/*
 * Forwards the engine's pause notification to a callback, through a component on an object made
 * for it alone.
 */
#include "services/analytics/ApplicationPauseRelay.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <utility>

namespace Orvex::Core::Analytics {

engine::Ref<ApplicationPauseRelay> ApplicationPauseRelay::Create(std::function<void(bool)> onPause)
{
    engine::SceneObject* object = engine::SceneObject::Create("ApplicationPauseRelay");
    engine::Engine::Current().KeepAlive(*object);
    auto* relay = object->AddComponent<ApplicationPauseRelay>();
    relay->m_onPause = std::move(onPause);
    return relay;
}

void ApplicationPauseRelay::Destroy(engine::Ref<ApplicationPauseRelay>& relay)
{
    if (ApplicationPauseRelay* live = relay.Get()) {
        // Cleared first, so a pause that still reaches the component cannot call into an owner
        // that has let go.
        live->m_onPause = nullptr;
        engine::Engine::Current().Destroy(live->GetSceneObject());
    }
    // Emptied in either case, which makes a second Destroy harmless.
    relay = nullptr;
}

void ApplicationPauseRelay::OnApplicationPause(bool paused)
{
    if (m_onPause) m_onPause(paused);
}

} // namespace Orvex::Core::Analytics
