/*
 * Fills and starts the application-wide container in one pass. Hooks sit in a static list outside
 * any context, so they can be registered before one exists and edit its installer lists when
 * Install begins. Template installers need live scene objects, which InstallTemplate creates and
 * keeps alive.
 */
#include "engine/context/ProjectContext.h"

#include "engine/assets/Template.h"
#include "engine/context/MonoInstaller.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// The function-local static is constructed on first use, so a hook may be added even during static
// initialisation.
std::vector<ProjectContext::PreInstallHook>& Hooks()
{
    static std::vector<ProjectContext::PreInstallHook> hooks;
    return hooks;
}

} // namespace

void ProjectContext::AddPreInstallHook(PreInstallHook hook)
{
    Hooks().push_back(std::move(hook));
}

void ProjectContext::ClearPreInstallHooks()
{
    Hooks().clear();
}

ProjectContext::ProjectContext() = default;
ProjectContext::~ProjectContext() = default;

void ProjectContext::Install()
{
    // The loop iterates over the shared list itself, so a hook must not add or clear hooks.
    for (const PreInstallHook& hook : Hooks()) hook(*this);
    for (const auto& installer : m_installers) m_container.Install(*installer);
    for (const auto& installer : m_configInstallers) m_container.Install(*installer);
    // Null entries are skipped here, whereas the two lists above are dereferenced directly and
    // must hold none.
    for (const auto& installerTemplate : m_templateInstallers)
        if (installerTemplate) InstallTemplate(*installerTemplate);
    m_container.Start();
}

void ProjectContext::InstallTemplate(const Template& installerTemplate)
{
    // The instance lives as long as the application, like the container it fills.
    SceneObject* instance = installerTemplate.Instantiate(m_container);
    // A failed template costs only its own bindings; the remaining templates still install and the
    // container still starts.
    if (!instance) {
        Log::Error("Installer template '{}' could not be instantiated", installerTemplate.Name());
        return;
    }
    Engine::Current().KeepAlive(*instance);
    for (MonoInstaller* installer : instance->GetComponentsInChildren<MonoInstaller>(true)) m_container.Install(*installer);
}

} // namespace engine
