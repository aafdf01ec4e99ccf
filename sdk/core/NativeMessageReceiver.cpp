/*
 * Carries a message from native code to a scene component, looked up by its root object's name at
 * the moment of sending.
 */
#include "sdk/core/NativeMessageReceiver.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace sdk {
namespace {

NativeMessageReceiver* FindReceiver(const engine::Scene& scene, const std::string& objectName)
{
    // Objects sharing the name but lacking a receiver are passed over, so a later namesake can
    // still match.
    for (engine::SceneObject* root : scene.RootObjects()) {
        if (root->Name() != objectName) continue;
        if (auto* receiver = root->GetComponent<NativeMessageReceiver>()) return receiver;
    }
    return nullptr;
}

} // namespace

bool SendNativeMessage(const std::string& objectName, const std::string& method, const std::string& message)
{
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    NativeMessageReceiver* receiver = FindReceiver(scenes.KeepAliveScene(), objectName);
    // The loop stops at the first scene that yields a receiver, so one message reaches one
    // receiver at most.
    for (int i = 0; !receiver && i < scenes.SceneCount(); ++i) receiver = FindReceiver(*scenes.GetSceneAt(i), objectName);
    if (!receiver) return false;
    receiver->OnNativeMessage(method, message);
    return true;
}

} // namespace sdk
