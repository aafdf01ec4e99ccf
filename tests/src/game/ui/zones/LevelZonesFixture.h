#pragma once

#include "GameTypes.h"
#include "game/flow/StateManagerProxy.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/states/SubLevelStartState.h"
#include "game/ui/zones/ZonesConfig.h"

#include "modules/model/user/User.h"

#include "engine/assets/ContentFolder.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"
#include "engine/rendering/Material.h"
#include "engine/serialization/JsonRecord.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game::UI::testing {

using ::Modules::Core::Modules::Scripts::Model::User::User;

// A zone of `count` levels whose cell gradient starts with the given red, so a tint tells which
// zone it came from; icons by the name of a shipped zone ("green", "blue", "red").
inline nlohmann::ordered_json Zone(int count, float red, bool endless = false, const std::string& icons = "green")
{
    const std::map<std::string, std::pair<const char*, const char*>> shipped = {
        {"green", {"08e5ea020475ab271ca1d49a7061cf1c", "1dd2fdd52ba76ef74a7a4cbf73c170af"}},
        {"blue", {"55c8d4c1666997a3eb801694b853c43a", "e70a9f4639f0327a9b62d910063d7761"}},
        {"red", {"6f96e03550194fb4e68c25d81a654f8f", "59fd902ecbf8dc31c6099745a6af6631"}}};
    const auto& [prev, next] = shipped.at(icons);
    return {{"IsEndless", endless}, {"LevelsCount", count}, {"EnvironmentSceneName", "Scene" + std::to_string(count)},
        {"PrevIconSprite", {{"asset", prev}}}, {"NextIconSprite", {{"asset", next}}},
        {"CellBgGradient", {{"colorKeys", {{{"color", {{"r", red}, {"g", 0}, {"b", 0}, {"a", 1}}}, {"time", 0}}}}}}};
}

// Zones of 10 and 15 levels, then an endless one.
inline nlohmann::ordered_json TenFifteenEndless()
{
    return {Zone(10, 0.1f, false, "green"), Zone(15, 0.2f, false, "blue"), Zone(10, 0.3f, true, "red")};
}

// The services the zone and sub-level strips read: the profile, a catalogue, the zones and the
// loop's hub, bound in a bare container; the strips come from the shipped panels.
class LevelZonesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Pinfray::RegisterGameTypes(); }

    LevelZonesTest()
    {
        container.Bind<User>().FromInstance(&user);
        container.Bind<Orvex::GameCore::StateManagerProxy>().FromInstance(&hub);
        container.Bind<Orvex::GameCore::GameCoreConfig>().FromInstance(&coreConfig);
        container.Bind<ZonesConfig>().FromInstance(&zones);
    }

    ~LevelZonesTest() override { engine.Scenes().DestroyAll(); }

    // Catalogue levels "L1", "L2", ... with the given numbers of sub-levels.
    void Catalogue(const std::vector<int>& subLevels)
    {
        nlohmann::ordered_json levels = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < subLevels.size(); ++i) {
            nlohmann::ordered_json ids = nlohmann::ordered_json::array();
            for (int s = 0; s < subLevels[i]; ++s) ids.push_back("L" + std::to_string(i + 1) + "_" + std::to_string(s + 1));
            levels.push_back({{"level_id", "L" + std::to_string(i + 1)}, {"repeat_level", true}, {"sublevel_ids", ids}});
        }
        Read({{"m_levelsConfig", {{"Levels", levels}}}}, coreConfig);
    }

    void Zones(const nlohmann::ordered_json& zoneItems, const nlohmann::ordered_json& flags = nlohmann::ordered_json::array())
    {
        Read({{"m_zoneItems", zoneItems}, {"m_zoneFlag", flags}}, zones);
    }

    template <class T>
    static void Read(const nlohmann::ordered_json& json, T& into)
    {
        std::string error;
        ASSERT_TRUE(engine::JsonRecord::FromJson(json, into, error)) << error;
    }

    void SetLevel(int levelIndex, int subLevel = 0)
    {
        user.Data().CurrentLevelIndex.SetValue(levelIndex);
        user.Data().CurrentSubLevel.SetValue(subLevel);
    }

    // The named child of a shipped panel, alone under a root of the panel's name (references in
    // the panel start with it), instantiated through the container.
    engine::SceneObject* InstantiatePart(const std::string& panelFile, const std::string& child)
    {
        std::ifstream in(engine::ContentFolder::Default() / panelFile);
        const auto panel = nlohmann::ordered_json::parse(in);
        nlohmann::ordered_json root = {{"name", panel["name"]}, {"layer", "UI"}, {"components", {panel["components"][0]}}, {"children", nlohmann::ordered_json::array()}};
        for (const auto& node : panel["children"])
            if (node["name"] == child) root["children"].push_back(node);
        std::string error;
        parts.push_back(engine::Template::Create(root, nullptr, error));
        EXPECT_TRUE(parts.back()) << error;
        engine::SceneObject* made = parts.back()->Instantiate(container);
        return made ? &made->GetTransform().Find(child)->GetSceneObject() : nullptr;
    }

    // The red of the zone gradient written into the graphic's own material; -1 untinted.
    static float TintRed(const engine::Graphic& graphic)
    {
        const auto& material = graphic.GetMaterial();
        return material && material->GetInt("_Colors") > 0 ? material->GetColor("_Color0").r : -1.0f;
    }

    std::vector<std::string> Errors() const { return log.Messages(engine::Log::Level::Error); }

    engine::Engine engine;
    engine::LogCapture log;
    engine::DiContainer container;
    User user;
    Orvex::GameCore::StateManagerProxy hub;
    Orvex::GameCore::SubLevelStartState subLevelStart;
    Orvex::GameCore::GameCoreConfig coreConfig;
    ZonesConfig zones;
    std::vector<std::shared_ptr<engine::Template>> parts;
};

} // namespace Game::UI::testing
