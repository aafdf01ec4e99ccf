#pragma once

#include "engine/assets/Template.h"
#include "engine/context/MonoInstaller.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

#include <memory>

namespace Orvex::Core::Installers {

// Binds a component of an object template, with the interfaces it is reached by, to the matching
// component of one new instance of the template, made when the container starts.
class PrefabInstaller : public engine::MonoInstaller {
public:
    template <class TComponent, class... TInterfaces>
    static void BindPrefab(engine::DiContainer& container, std::shared_ptr<engine::Template> prefab)
    {
        // Bind, not BindInterfacesAndSelfTo: the method makes the object, so the component may be
        // known by an abstract base (one binding per template of several managers).
        container.Bind<TComponent, TInterfaces...>()
            .FromMethod([prefab](engine::Injector& injector) -> TComponent* {
                engine::SceneObject* instance = prefab ? prefab->Instantiate(injector.Container()) : nullptr;
                TComponent* component = instance ? instance->GetComponentInChildren<TComponent>(true) : nullptr;
                if (!component) {
                    engine::Log::Error("PrefabInstaller: the template holds no component to bind");
                    return nullptr;
                }
                engine::Engine::Current().KeepAlive(*instance);
                return component;
            })
            .AsSingle()
            .NonLazy();
    }

protected:
    template <class TComponent, class... TInterfaces>
    void BindPrefab(std::shared_ptr<engine::Template> prefab)
    {
        BindPrefab<TComponent, TInterfaces...>(Container(), std::move(prefab));
    }
};

// An installer of one template component, set in the editor as m_prefab.
template <class T, class... TInterfaces>
class PrefabInstallerOf : public PrefabInstaller {
public:
    void InstallBindings() override { BindPrefab<T, TInterfaces...>(m_prefab); }

protected:
    std::shared_ptr<engine::Template> m_prefab;
};

} // namespace Orvex::Core::Installers
