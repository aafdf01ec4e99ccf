#pragma once

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace Orvex::Core::Installers {

// The one live instance of a persistent manager. A second one destroys itself as it is created;
// the first moves to the scene root, takes its type's simple name and survives scene unloads.
// A derived manager extending Awake calls this one first and goes on only while Instance is it.
template <class T>
class RootSingletonManager : public engine::Behaviour {
public:
    static T* Instance() { return s_instance.Get(); }

protected:
    void Awake() override
    {
        T* live = s_instance.Get();
        if (live && live != this) {
            engine::DestroyImmediate(&GetSceneObject());
            return;
        }
        const std::string fullName = engine::FullTypeName(typeid(T));
        GetSceneObject().SetName(fullName.substr(fullName.rfind('.') + 1));
        if (GetTransform().Parent()) GetTransform().SetParent(nullptr);
        s_instance = static_cast<T*>(this);
        engine::Engine::Current().KeepAlive(GetSceneObject());
    }

private:
    static inline engine::Ref<T> s_instance;
};

} // namespace Orvex::Core::Installers
