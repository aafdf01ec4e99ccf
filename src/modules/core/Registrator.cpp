#include "modules/core/Registrator.h"

#include "modules/core/IModulesRegistry.h"

#include "engine/di/Injector.h"

namespace Orvex::Modules::Core {

void Registrator::Inject(engine::Injector& injector)
{
    m_container = &injector.Container();
    if (injector.Get(m_modulesController)) m_modulesController->AddModuleFromContainer(*m_container);
}

void Registrator::Dispose()
{
    if (!m_modulesController) return;
    m_modulesController->RemoveModule(*m_container);
    m_modulesController = nullptr;
}

} // namespace Orvex::Modules::Core
