#pragma once

#include "game/flow/levels/LevelsConfig.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace catalogue_testing {

using Orvex::GameCore::CatalogueLevel;
using Orvex::GameCore::CatalogueLevels;
using Orvex::GameCore::LevelsConfig;

// Levels "L0", "L1"... each with the sub-levels "L<n>_a" and "L<n>_b"; only the listed ones repeat.
inline CatalogueLevels MakeLevels(int count, const std::vector<int>& repeatable)
{
    CatalogueLevels levels;
    for (int i = 0; i < count; ++i) {
        const std::string id = "L" + std::to_string(i);
        const bool repeats = std::find(repeatable.begin(), repeatable.end(), i) != repeatable.end();
        levels.push_back({id, repeats, {id + "_a", id + "_b"}});
    }
    return levels;
}

// A catalogue whose repeat policy keeps its state in an in-memory store.
class TestCatalogue : public LevelsConfig {
public:
    TestCatalogue(CatalogueLevels levels, std::shared_ptr<Orvex::GameCore::RepeatLevelsConfig> policy)
    {
        Levels = std::move(levels);
        m_repeatLevelsConfig = std::move(policy);
    }
};

class CatalogueFixture : public ::testing::Test {
protected:
    CatalogueFixture() { container.Bind<engine::IKeyValueStore>().FromInstance(static_cast<engine::IKeyValueStore*>(&store)); }

    // The catalogue injected as the game-core config injects it.
    std::unique_ptr<TestCatalogue> Make(CatalogueLevels levels, std::shared_ptr<Orvex::GameCore::RepeatLevelsConfig> policy = nullptr)
    {
        auto catalogue = std::make_unique<TestCatalogue>(std::move(levels), std::move(policy));
        container.Inject(static_cast<LevelsConfig&>(*catalogue));
        return catalogue;
    }

    // The id of the level the catalogue gives for the index, "-" for none.
    static std::string IdAt(LevelsConfig& catalogue, int index)
    {
        const CatalogueLevel* level = catalogue.GetLevelConfig(index);
        return level ? level->LevelId : "-";
    }

    engine::Engine engine;
    engine::LogCapture log;
    engine::MemoryKeyValueStore store;
    engine::DiContainer container;
};

} // namespace catalogue_testing
