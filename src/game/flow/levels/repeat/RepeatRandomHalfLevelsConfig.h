#pragma once

#include "game/flow/levels/repeat/StoredRepeatLevelsConfig.h"

namespace Orvex::GameCore {

// Like the unique policy, but each shuffle plays the first half of the repeatable levels (in
// catalogue order) before the second half, and it also answers for the index before the last
// one asked (a replay of the level just completed). A catalogue of one level always plays it.
class RepeatRandomHalfLevelsConfig final : public StoredRepeatLevelsConfig {
public:
    static constexpr std::string_view RemainingLevelIndexesKey = "rrhlc.rlik";
    static constexpr std::string_view RemainingLevelLastIndexKey = "rrhlc.rlli";
    static constexpr std::string_view RemainingLevelLastLevelKey = "rrhlc.rlll";
    static constexpr std::string_view RemainingLevelPrevIndexKey = "rrhlc.rlpi";

    RepeatRandomHalfLevelsConfig()
        : StoredRepeatLevelsConfig({RemainingLevelIndexesKey, RemainingLevelLastIndexKey, RemainingLevelLastLevelKey})
    {
    }

    const CatalogueLevel* GetRepeatLevel(int level, const CatalogueLevels& levels) override;
    const CatalogueLevel* PeekRepeatLevel(int level, const CatalogueLevels& levels) override;

protected:
    std::optional<int> StoredPick(int level, int count) const override;
    int Draw(int level, int count) override;
};

} // namespace Orvex::GameCore
