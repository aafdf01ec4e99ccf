/*
 * Checks the order in which a project context runs its pre-install hooks and its three installer
 * lists. The hook and the installers append a word to one journal owned by the fixture; installers
 * reach it through a file-level pointer, because the one built from a template gets no arguments
 * from the test. The component type is registered, a template is parsed from JSON, the lists are
 * filled, and a single Install call produces the journal that is compared.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/context/MonoInstaller.h"
#include "engine/context/ProjectContext.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using ::testing::ElementsAre;

namespace {

// InstallBindings dereferences this unchecked, so the fixture constructor has to set it before an
// installer runs.
std::vector<std::string>* g_journal = nullptr;

class NamedInstaller : public Installer {
public:
    explicit NamedInstaller(std::string name)
        : m_name(std::move(name))
    {
    }
    void InstallBindings() override { g_journal->push_back(m_name); }

private:
    std::string m_name;
};

class ObjectInstaller : public MonoInstaller {
public:
    void InstallBindings() override { g_journal->push_back("template"); }
    static const FieldTable<ObjectInstaller>& Fields()
    {
        static const FieldTable<ObjectInstaller> table;
        return table;
    }
};

class ProjectContextTest : public ::testing::Test {
protected:
    ProjectContextTest() { g_journal = &journal; }
    // Hooks are added through a static call and this test's hook captures the fixture, so they
    // must be cleared before the fixture dies.
    ~ProjectContextTest() override { ProjectContext::ClearPreInstallHooks(); }

    std::vector<std::string> journal;
    Engine engine;
};

TEST_F(ProjectContextTest, HooksRunFirstThenTheThreeListsInOrder)
{
    // Has to precede Template::Create, whose "$type" text joins these same two strings.
    ComponentRegistry::Global().Register<ObjectInstaller, Behaviour>("Tests.Di.ObjectInstaller", "Tests");
    std::string error;
    auto installerTemplate = Template::Create(
        nlohmann::ordered_json::parse(R"({"name": "Installers", "components": [{"$type": "Tests.Di.ObjectInstaller, Tests"}]})"),
        nullptr, error);
    ASSERT_TRUE(installerTemplate) << error;

    ProjectContext::AddPreInstallHook([this](ProjectContext& context) {
        journal.push_back("hook");
        // The hook edits the list at its front, so "core" before "project" shows that Install
        // reads the list only after the hooks.
        context.Installers().insert(context.Installers().begin(), std::make_shared<NamedInstaller>("core"));
    });
    ProjectContext context;
    // Filled in the reverse of the expected order, so the result cannot come from the order of
    // these calls.
    context.TemplateInstallers().push_back(installerTemplate);
    context.ConfigInstallers().push_back(std::make_shared<NamedInstaller>("config"));
    context.Installers().push_back(std::make_shared<NamedInstaller>("project"));

    context.Install();

    EXPECT_THAT(journal, ElementsAre("hook", "core", "project", "config", "template"));
    EXPECT_TRUE(context.Container().IsStarted());
}

} // namespace
