/*
 * Gives UI tests a running engine whose content comes from a scratch folder, and a panel type that
 * journals its calls. A test first adds panel templates, which are written as files and listed in
 * a catalogue, and then calls Boot, which loads that content, installs the UI bindings and
 * resolves the manager and the signal bus. After that it shows panels and steps frames, reading
 * results from the journal, the log or the hierarchy. RecordingPanel reaches the journal through a
 * static pointer that the fixture sets and clears.
 */
#pragma once

#include "GameTypes.h"
#include "framework/ui/Installer.h"
#include "framework/ui/PanelLayer.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UiPanelOf.h"

#include "engine/animation/AnimatorControllers.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentFolder.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/assets/TestContent.h"
#include "tests/engine/storage/ScratchDirectory.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Orvex::Core::UI::testing {

struct TestData : UIPanelData {
    explicit TestData(int number = 0)
        : value(number)
    {
    }
    int value;
};
struct OtherData : UIPanelData {};

// A panel that notes each call with the frame it came in.
class RecordingPanel : public UiPanelOf<TestData> {
public:
    // Static because panels are instantiated from templates, so a test cannot hand each one a
    // journal. While it is null, nothing is noted.
    static inline std::vector<std::string>* Journal = nullptr;
    int ticks = 0;

    void Initialize(std::shared_ptr<UIPanelData> data) override
    {
        UiPanelOf::Initialize(std::move(data));
        Note("Initialize");
    }
    void UpdatePanel(std::shared_ptr<UIPanelData> data) override
    {
        UiPanelOf::UpdatePanel(std::move(data));
        // Noted after the base call so that Data already reflects the new record. A null record,
        // or one of another type, is written as -1.
        Note(fmt::format("Update {}", Data() ? Data()->value : -1));
    }
    void DeInitialize() override
    {
        // Noted before the base call, which drops the record; afterwards its value could no longer
        // be read.
        Note(fmt::format("DeInitialize {}", Data() ? Data()->value : -1));
        UiPanelOf::DeInitialize();
    }
    void ShowPanel(bool instant) override
    {
        // Noted before the base call, so anything journalled during the show comes after this
        // entry.
        Note("Show");
        UiPanelOf::ShowPanel(instant);
    }
    void HidePanel(bool instant) override
    {
        Note("Hide");
        UiPanelOf::HidePanel(instant);
    }
    void Tick() override { ++ticks; }

private:
    void Note(const std::string& what)
    {
        // An entry is the call followed by the frame number, for example "Update 4 12" for value 4
        // in frame 12. The fixture's At builds the same form for comparison.
        if (Journal) Journal->push_back(fmt::format("{} {}", what, engine::Engine::Current().Time().FrameCount()));
    }
};

// A recording panel, optionally with one animator of the panel graph per show delay.
inline std::string PanelTemplate(const std::string& name, int order = 1, const std::vector<float>& delays = {}, float speed = 1.0f)
{
    nlohmann::ordered_json animators = nlohmann::ordered_json::array();
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < delays.size(); ++i) {
        // For the name Delayed and delays 0 and 0.3, the children are Animator0 and Animator1, and
        // the second entry refers to "Delayed/Animator1" with m_delay 0.3. An empty list gives a
        // panel with no children and no animator entries.
        const std::string child = fmt::format("Animator{}", i);
        children.push_back({{"name", child}, {"components", {{{"$type", "Engine.Animator, Engine"}, {"Controller", "UIPanel"}}}}});
        // Show and hide share one config, so a delay given for the show holds back the hide as
        // well.
        const nlohmann::ordered_json config = {{"m_delay", delays[i]}, {"m_speed", speed}};
        animators.push_back({{"m_animator", {{"component", name + "/" + child}}}, {"m_showConfig", config}, {"m_hideConfig", config}});
    }
    nlohmann::ordered_json panel = {{"$type", "Tests.UI.RecordingPanel, Tests"}, {"m_layerOrder", order}, {"m_animators", animators}};
    return nlohmann::ordered_json{{"name", name}, {"components", {panel}}, {"children", children}}.dump();
}

// An engine whose asset store reads a scratch content folder holding the framework's UI templates,
// the panel animator graph and whatever panels a test adds, and a container with the UI bindings.
class UiFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Pinfray::RegisterGameTypes();
        // The registered name and assembly have to match the $type that PanelTemplate writes, or
        // the templates could not find this class.
        engine::ComponentRegistry::Global().Register<RecordingPanel, UIPanel>("Tests.UI.RecordingPanel", "Tests");
    }

    UiFixture()
    {
        // These are copies of the game's own content, so the tests run against the real UI
        // templates and animator graph.
        for (const char* file : {"resources/UI/UIManager.json", "resources/UI/PanelLayer.json", "resources/UI/CoreUIConfig.json",
                 "animators/UIPanel.json", "panels/LoadingPanel.json", "panels/NotificationPopupPanel.json"})
            Write(file, ReadGameContent(file));
        // Both files were written by the loop above, so only their catalogue entries are added.
        AddAsset("6047015e28a30406eb835efa486bfb5d", "panels/LoadingPanel.json");
        AddAsset("9d201451a9181403ebca3eb043459198", "panels/NotificationPopupPanel.json");
        RecordingPanel::Journal = &journal;
    }

    ~UiFixture() override
    {
        // The pointer is static and outlives the fixture, so it must not keep pointing at this
        // journal. Clearing it first also means that destroying the panels below notes nothing.
        RecordingPanel::Journal = nullptr;
        // Scene objects hold services of the container; they go first.
        engine.Scenes().DestroyAll();
    }

    // The id doubles as the file name under panels, so each id needs its own template.
    void AddPanel(const std::string& id, const std::string& text) { AddAsset(id, fmt::format("panels/{}.json", id), text); }
    void AddPanel(unsigned id, const std::string& text) { AddPanel(engine::testing::AssetId(id), text); }

    // Reads the content as it stands and wires the UI up.
    void Boot()
    {
        // The environment belongs to the whole process, so the scratch folder is set only around
        // these two requests and then unset. Otherwise later tests would inherit the path of a
        // folder that belongs to this one.
        setenv("PINFRAY_CONTENT_DIR", content.Path().c_str(), 1);
        engine.Extension<engine::AssetStore>();
        engine.Extension<engine::AnimatorControllers>();
        unsetenv("PINFRAY_CONTENT_DIR");
        container = std::make_unique<engine::DiContainer>();
        container->Bind<engine::SignalBus>().AsSingle();
        Installer::Install(*container, Store().LoadResource<engine::Template>("UI/UIManager"), Store().LoadResource<CoreUIConfig>("UI/CoreUIConfig"));
        container->Start();
        manager = container->Resolve<UIManager>();
        bus = container->Resolve<engine::SignalBus>();
        // A failed assertion here returns only from Boot; the calling test carries on with a null
        // manager.
        ASSERT_NE(manager, nullptr);
    }

    engine::AssetStore& Store() { return engine.Extension<engine::AssetStore>(); }
    // The panel instances the manager holds in its layers.
    int Instances() const { return static_cast<int>(manager->GetSceneObject().GetComponentsInChildren<RecordingPanel>(true).size()); }
    int Layers() const { return static_cast<int>(manager->GetSceneObject().GetComponentsInChildren<PanelLayer>(true).size()); }
    std::int64_t Frame() { return engine.Time().FrameCount(); }
    std::string At(const std::string& what, std::int64_t frame) { return fmt::format("{} {}", what, frame); }

    // Steps until the command has completed; its result, or nullopt when it never did.
    std::optional<bool> Run(const std::shared_ptr<PanelCommand>& command, int maxFrames = 60)
    {
        // Stays empty until the command completes, which lets callers tell a command that failed,
        // false, from one that did not finish in time or was null.
        std::optional<bool> result;
        if (!command) return result;
        command->AddCompleted([&result](Commands::ICommand&, bool success) { result = success; });
        engine.StepUntil([&] { return result.has_value(); }, maxFrames);
        return result;
    }

    std::vector<std::string> journal;
    engine::testing::ScratchDirectory content;
    engine::LogCapture log;
    // Members are destroyed in reverse order, so the container goes before the engine, and the log
    // and scratch folder outlast both. Keep this order when adding members.
    engine::Engine engine;
    std::unique_ptr<engine::DiContainer> container;
    UIManager* manager = nullptr;
    engine::SignalBus* bus = nullptr;

    void Write(const std::string& file, const std::string& text)
    {
        const std::filesystem::path path = content / file;
        std::filesystem::create_directories(path.parent_path());
        engine::testing::WriteFile(path, text);
    }

    static std::string ReadGameContent(const std::string& file)
    {
        // A file that cannot be opened yields an empty string rather than an error.
        std::ifstream in(engine::ContentFolder::Default() / file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    void AddAsset(const std::string& id, const std::string& file, const std::string& text = {})
    {
        // Empty text means that the file is already in the content folder.
        if (!text.empty()) Write(file, text);
        m_catalogue.push_back({{"id", id}, {"file", file}, {"kind", "template"}});
        // The whole catalogue is rewritten on each call, so the file on disk is complete whenever
        // Boot reads it.
        Write("catalogue.json", nlohmann::ordered_json{{"assets", m_catalogue}}.dump(2));
    }

    nlohmann::ordered_json m_catalogue = nlohmann::ordered_json::array();
};

} // namespace Orvex::Core::UI::testing
