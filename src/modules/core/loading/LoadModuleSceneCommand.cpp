/*
 * Extends the plain scene load with the bindings a module scene needs. ExtraBindingsFunc supplies
 * a callback for the new scene's container; the callback finds the scene context and passes its
 * root objects to ExtraBindingsFromSceneObjects. That method binds animator behaviours, then the
 * module parts sorted by KindOrder, then the Registrator.
 */
#include "modules/core/loading/LoadModuleSceneCommand.h"

#include "modules/core/BaseModule.h"
#include "modules/core/Module.h"
#include "modules/core/ModuleViewBase.h"
#include "modules/core/Registrator.h"
#include "modules/core/ui/DependedUiBase.h"

#include "engine/animation/Animator.h"
#include "engine/context/SceneContext.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Orvex::Modules::Core::Loading {
namespace {

// Logic parts first, views next, UI parts last, so each finds what it depends on bound.
int KindOrder(BaseModule& part)
{
    const engine::TypeId type = engine::TypeId::Of(part);
    // An object whose exact type is Module itself does not count as a logic part; only derived
    // classes do. The view test below follows the same rule.
    if (dynamic_cast<Module*>(&part) && type != engine::TypeId::Of<Module>()) return 1;
    if (dynamic_cast<ModuleViewBase*>(&part) && type != engine::TypeId::Of<ModuleViewBase>()) return 2;
    if (dynamic_cast<UI::DependedUiBase*>(&part)) return 3;
    engine::Log::Error("Unknown base type for {}", engine::FullTypeNameOf(part));
    // The largest int sorts an unrecognised part behind the UI parts; it is logged but still
    // installed.
    return std::numeric_limits<int>::max();
}

} // namespace

void LoadModuleSceneCommand::ExtraBindingsFromSceneObjects(engine::DiContainer& container, const std::vector<engine::SceneObject*>& roots)
{
    for (engine::SceneObject* root : roots) {
        // The true argument is there to take in inactive children too, so parts that start hidden
        // are bound as well.
        for (engine::Animator* animator : root->GetComponentsInChildren<engine::Animator>(true)) {
            // Its state behaviours exist once it has its graph, which it takes as it wakes, after this.
            animator->LoadController();
            for (engine::StateBehaviour* behaviour : animator->GetBehaviours<engine::StateBehaviour>()) behaviour->BindInstance(container);
        }
    }

    std::vector<std::pair<int, BaseModule*>> parts;
    for (engine::SceneObject* root : roots)
        for (BaseModule* part : root->GetComponentsInChildren<BaseModule>(true)) parts.emplace_back(KindOrder(*part), part);
    // A stable sort keeps parts of one kind in the order they were found: UI, logic A, view, logic
    // B becomes logic A, logic B, view, UI.
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, part] : parts) part->InstallBindings(container);

    // NonLazy has the Registrator made although nothing asks for it; its work is done in its own
    // injection and disposal.
    container.Bind<engine::IDisposable>().To<Registrator>().AsSingle().NonLazy().WithExecutionOrder(-1);
}

engine::SceneContexts::ExtraBindings LoadModuleSceneCommand::ExtraBindingsFunc()
{
    return [](engine::DiContainer& container) {
        // A container without a scene context gets no extra bindings, and the load itself goes on.
        if (auto* context = container.TryResolve<engine::SceneContext>()) ExtraBindingsFromSceneObjects(container, context->RootObjects());
    };
}

} // namespace Orvex::Modules::Core::Loading
