#pragma once

#include "modules/core/BaseModule.h"
#include "modules/core/Module.h"

#include "engine/core/Object.h"

namespace Orvex::Modules::Core {

// The view part of a module. It follows no module state by itself: a subclass subscribes to
// what it shows.
class ModuleViewBase : public BaseModule {
public:
    engine::TypeId BaseClass() const override { return engine::TypeId::Of<ModuleViewBase>(); }

    // The module's logic part.
    Module* ModuleBase() const { return m_baseModule.Get(); }

protected:
    void OnInject(engine::Injector& injector) override;
    void OnAnyBindingBase(const PartBinding& /*binding*/) override {}
    void OnBindingInherited(const PartBinding& /*binding*/) override {}
    PartBinding BindBaseClass(engine::DiContainer& container, std::string_view id) override
    {
        return BindBase<ModuleViewBase>(container, id);
    }
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<ModuleViewBase>(container); }

private:
    engine::Ref<Module> m_baseModule;
};

} // namespace Orvex::Modules::Core
