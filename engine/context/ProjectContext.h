#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Template;

// The application-wide container and what fills it: plain installers, configuration installers
// (config assets that install bindings) and template installers (templates whose MonoInstallers
// install bindings), installed in that order of lists and in list order within each. Hooks
// registered before the context is made may change the lists before anything installs.
class ProjectContext {
public:
    using PreInstallHook = std::function<void(ProjectContext&)>;

    // Hooks run in the order they were added, once per Install.
    static void AddPreInstallHook(PreInstallHook hook);
    static void ClearPreInstallHooks();

    ProjectContext();
    ~ProjectContext();

    DiContainer& Container() { return m_container; }
    std::vector<std::shared_ptr<Installer>>& Installers() { return m_installers; }
    std::vector<std::shared_ptr<Installer>>& ConfigInstallers() { return m_configInstallers; }
    std::vector<std::shared_ptr<Template>>& TemplateInstallers() { return m_templateInstallers; }

    // Runs the hooks, installs every list, then starts the container.
    void Install();

private:
    void InstallTemplate(const Template& installerTemplate);

    DiContainer m_container;
    std::vector<std::shared_ptr<Installer>> m_installers;
    std::vector<std::shared_ptr<Installer>> m_configInstallers;
    std::vector<std::shared_ptr<Template>> m_templateInstallers;
};

} // namespace engine
