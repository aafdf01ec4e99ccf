/*
 * Turns a native call and its later message into a task that callers can poll. Inject publishes
 * the native object in a static, so GetAttributionDetails needs no instance; it queues a task, and
 * OnNativeMessage routes the answer by method name to Complete, which fills the queue's tasks.
 * Inject must therefore run before the first request, or that request comes back faulted.
 */
#include "services/referrer/InstallReffererBridge.h"

#include "sdk/referrer/InstallReferrerNative.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

#include <utility>

namespace Orvex::Core::Referrer {

void InstallReffererBridge::Inject(engine::Injector& injector)
{
    injector.Get(m_native);
    s_native = m_native;
}

void InstallReffererBridge::Awake()
{
    // Native messages are addressed to this object name, so the name is set here whatever the
    // scene called it.
    GetSceneObject().SetName(ObjectName);
    if (GetTransform().Parent()) GetTransform().SetParent(nullptr);
    engine::Engine::Current().KeepAlive(GetSceneObject());
}

void InstallReffererBridge::OnDestroy()
{
    // A bridge injected later with another native object has replaced the static, and that one
    // must stay.
    if (s_native == m_native) s_native = nullptr;
}

std::shared_ptr<const InstallReffererBridge::AttributionTask> InstallReffererBridge::GetAttributionDetails()
{
    auto task = std::make_shared<AttributionTask>();
    // The current activity is the platform's; the stand-in names it.
    if (!s_native || !s_native->CallStatic("SetContext", "currentActivity") || !s_native->CallStatic("GetAttributionDetails")) {
        // IsFaulted tests only for a non-empty text, so both messages matter; the faulted task
        // counts as completed and is not queued.
        task->m_error = s_native ? "the install-referrer bridge refused the call" : "no install-referrer bridge in the scene";
        engine::Log::Error("ERROR: InstallReffererBridge: GetAttributionDetails(): {}", task->m_error);
        return task;
    }
    s_pending.push_back(task);
    return task;
}

void InstallReffererBridge::AndroidCallback(const std::string& message)
{
    Complete(message);
}

void InstallReffererBridge::IosCallback(const std::string& message)
{
    Complete(message);
}

void InstallReffererBridge::OnNativeMessage(const std::string& method, const std::string& message)
{
    if (method == "AndroidCallback") AndroidCallback(message);
    else if (method == "IosCallback") IosCallback(message);
    else engine::Log::Warning("InstallReffererBridge: no method '{}' for a native message", method);
}

// The queue is emptied before the results are written: two waiting tasks both get this message,
// and a second message finds none to overwrite.
void InstallReffererBridge::Complete(const std::string& message)
{
    // An answer that nobody asked for is ignored; a request keeps its first answer.
    for (auto& task : std::exchange(s_pending, {})) task->m_result = message;
}

} // namespace Orvex::Core::Referrer
