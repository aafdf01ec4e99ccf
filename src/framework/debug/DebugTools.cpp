/*
 * Offers a console option that puts a crash tester into the scene; the tester then logs its errors
 * from its own frame updates.
 */
#include "framework/debug/DebugTools.h"

#include "framework/debug/CrashlyticsTester.h"

#include "engine/core/BuildInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/debug/DebugConsole.h"

namespace Orvex::Core::Debug {

void DebugTools::AfterSceneLoad(engine::DiContainer& container)
{
    // Raising test errors is for developers checking crash reports, never for players.
    if constexpr (!engine::IsDevelopmentBuild) return;
    // The option's callback captures this pointer, so the tools live as long as the callback does,
    // with no other owner needed.
    std::shared_ptr<DebugTools> tools(container.Instantiate<DebugTools>());
    engine::Engine::Current().Extension<engine::DebugConsole>().AddPage(Category, {{"TestCrash", [tools] { tools->TestCrash(); }}});
}

void DebugTools::TestCrash()
{
    engine::SceneObject::Create("CraslyticsTester")->AddComponent<Modules::Core::Modules::Scripts::Debug::CrashlyticsTester>();
}

} // namespace Orvex::Core::Debug
