#pragma once

#include "modules/core/BaseModule.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/FieldTable.h"

namespace engine {
class Context;
}

namespace Orvex::Modules::Core {

// The logic part of a module; its class name is the module's name. A module with a UI part is
// dependent: the UI part completes its loads and shows.
class Module : public BaseModule {
public:
    static const engine::FieldTable<Module>& Fields();

    engine::TypeId BaseClass() const override { return engine::TypeId::Of<Module>(); }

    bool Dependent() const { return m_dependent; }
    void SetDependent(bool dependent) { m_dependent = dependent; }
    // What built the module's container; none when a bare container injected the module.
    engine::Context* Context() const { return m_context; }

    // Switches the module's own camera and environment, those that are set.
    void SetState(bool active);

protected:
    void OnInject(engine::Injector& injector) override;
    void OnInit() override;
    void OnLoadAssets() override;
    void OnShow() override;
    void OnHide() override;
    void OnBindingInherited(const PartBinding& /*binding*/) override {}
    PartBinding BindBaseClass(engine::DiContainer& container, std::string_view id) override { return BindBase<Module>(container, id); }
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<Module>(container); }

private:
    bool m_dependent = false;
    engine::Context* m_context = nullptr;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::SceneObject> _environment;
};

} // namespace Orvex::Modules::Core
