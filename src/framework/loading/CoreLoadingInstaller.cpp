/*
 * Registers a hook that rearranges the project context's installer lists before they are
 * installed. The hook puts two framework installers in front, adds the boot configuration and its
 * templates when that asset loads, then sorts configurations and templates by order. Registration
 * has to happen before the context is made, or the hook has nothing to act on.
 */
#include "framework/loading/CoreLoadingInstaller.h"

#include "framework/installers/CoreInstaller.h"
#include "framework/loading/AppSubLoadersController.h"
#include "framework/loading/CoreLoaderConfigs.h"
#include "framework/loading/OrderExtension.h"
#include "framework/loading/WaitersController.h"

#include "engine/assets/Template.h"
#include "engine/context/ProjectContext.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"

namespace Orvex::Core::Loading::Installers {
namespace {

using Orvex::Modules::Core::Loading::AppSubLoadersController;
using Orvex::Modules::Core::Loading::CoreLoaderConfigs;
using Orvex::Modules::Core::Loading::IWaitersController;
using Orvex::Modules::Core::Loading::WaitersController;

// A template installer's order is the order of the first ordered component of its tree.
struct OrderedTemplate {
    std::shared_ptr<engine::Template> installer;
    // A template without a prototype or an ordered component counts as 0, so it lands after
    // negative orders and before positive ones.
    int Order() const
    {
        const engine::SceneObject* prototype = installer->Prototype();
        const auto* ordered = prototype ? prototype->GetComponentInChildren<Orvex::Core::IOrder>(true) : nullptr;
        return ordered ? ordered->Order() : 0;
    }
};

void SortTemplates(std::vector<std::shared_ptr<engine::Template>>& templates)
{
    std::vector<OrderedTemplate> ordered;
    // Moving leaves null pointers behind in the source list, which is why it is cleared before
    // being refilled.
    for (auto& installer : templates) ordered.push_back({std::move(installer)});
    std::sort(ordered.begin(), ordered.end(), [](const auto& x, const auto& y) { return x.Order() < y.Order(); });
    templates.clear();
    for (auto& entry : ordered) templates.push_back(std::move(entry.installer));
}

} // namespace

void CoreLoadingInstaller::ProjectContextRegistration()
{
    engine::ProjectContext::AddPreInstallHook(OnPreInstallProjectContext);
}

void CoreLoadingInstaller::OnPreInstallProjectContext(engine::ProjectContext& context)
{
    auto& installers = context.Installers();
    installers.insert(installers.begin(), std::make_shared<CoreLoadingInstaller>());
    // Inserted second at the same position, so it ends up first: a list of A, B becomes
    // CoreInstaller, CoreLoadingInstaller, A, B.
    installers.insert(installers.begin(), std::make_shared<Orvex::Core::Installers::CoreInstaller>());

    const std::shared_ptr<CoreLoaderConfigs> configs = CoreLoaderConfigs::Load();
    if (configs) context.ConfigInstallers().push_back(configs);
    // Runs even without a boot configuration. With one, its order of -100 carries it from the back
    // to ahead of configurations of order 0.
    Orvex::Core::OrderExtension::Sort(context.ConfigInstallers());

    if (configs)
        for (auto& installer : configs->PrefabInstallers()) context.TemplateInstallers().push_back(std::move(installer));
    SortTemplates(context.TemplateInstallers());
}

void CoreLoadingInstaller::InstallBindings()
{
    Container().Bind<IWaitersController>().To<WaitersController>().AsSingle().NonLazy();
    Container().Bind<AppSubLoadersController>().AsSingle().NonLazy();
    // WaitersController looks this flag up by id while it is injected. False replaces its default
    // of true, so the waiters' sequence is built on the first request and not during injection.
    Container().Bind<bool>().WithId(WaitersController::AUTO_START_WAITERS_ID).FromInstance(std::make_shared<bool>(false));
}

} // namespace Orvex::Core::Loading::Installers
