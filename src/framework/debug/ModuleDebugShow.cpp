/*
 * Ties a console page to the object's lifetime: injection adds it, and the id kept in m_page lets
 * the destructor take it away.
 */
#include "framework/debug/ModuleDebugShow.h"

#include "modules/core/ModulesController.h"

#include "engine/core/Engine.h"
#include "engine/di/Injector.h"

namespace Orvex::Core::Debug {

ModuleDebugShow::~ModuleDebugShow()
{
    // The engine can be gone before this object at shutdown, and asking it for its console would
    // then fail.
    if (m_page != 0 && engine::Engine::HasCurrent()) engine::Engine::Current().Extension<engine::DebugConsole>().RemovePage(m_page);
}

void ModuleDebugShow::Inject(engine::Injector& injector)
{
    injector.Get(ModulesController);
    Init();
}

void ModuleDebugShow::Init()
{
    // A non-zero id means the page exists, so injecting twice adds no duplicate.
    if (m_page != 0) return;
    m_page = engine::Engine::Current().Extension<engine::DebugConsole>().AddPage(DebugCategory, Options());
}

} // namespace Orvex::Core::Debug
