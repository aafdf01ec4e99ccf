#include "modules/core/ModuleViewBase.h"

#include "engine/di/Injector.h"

namespace Orvex::Modules::Core {

void ModuleViewBase::OnInject(engine::Injector& injector)
{
    BaseModule::OnInject(injector);
    Module* module = nullptr;
    injector.Get(module);
    m_baseModule = module;
}

} // namespace Orvex::Modules::Core
