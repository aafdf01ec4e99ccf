#pragma once

#include "game/flow/levels/repeat/StoredRepeatLevelsConfig.h"

namespace Orvex::GameCore {

// Every repeatable level once, in an order shuffled with the level index as seed, then a new
// shuffle, which never starts with the level just played.
class RepeatRandomUniqueLevelsConfig final : public StoredRepeatLevelsConfig {
public:
    static constexpr std::string_view RemainingLevelIndexesKey = "rrulc.rlik";
    static constexpr std::string_view RemainingLevelLastIndexKey = "rrulc.rlli";
    static constexpr std::string_view RemainingLevelLastLevelKey = "rrulc.rlll";

    RepeatRandomUniqueLevelsConfig()
        : StoredRepeatLevelsConfig({RemainingLevelIndexesKey, RemainingLevelLastIndexKey, RemainingLevelLastLevelKey})
    {
    }

protected:
    std::optional<int> StoredPick(int level, int count) const override;
    int Draw(int level, int count) override;
};

} // namespace Orvex::GameCore
