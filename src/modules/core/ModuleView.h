#pragma once

#include "modules/core/ModuleViewBase.h"

#include "engine/di/Injector.h"

#include <type_traits>

namespace Orvex::Modules::Core {

// A view of one module class.
template <class TModule>
class ModuleView : public ModuleViewBase {
    static_assert(std::is_base_of_v<Core::Module, TModule>, "a view shows a module");

public:
    TModule* Module() const { return m_module.Get(); }

protected:
    void OnInject(engine::Injector& injector) override
    {
        ModuleViewBase::OnInject(injector);
        TModule* module = nullptr;
        injector.Get(module);
        m_module = module;
    }

private:
    engine::Ref<TModule> m_module;
};

} // namespace Orvex::Modules::Core
