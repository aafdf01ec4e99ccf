#pragma once

#include "game/flow/levels/RepeatLevelsConfig.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class IKeyValueStore;
}

namespace Orvex::GameCore {

// A policy that keeps its shuffled queue of positions in the repeatable list, and what it chose
// last, in the key-value store under its own keys. Every pick is also remembered for its level
// index while the game runs, so showing, preloading or replaying a level gives the level that
// was played. Stored positions that no longer fit the repeatable list are dropped.
class StoredRepeatLevelsConfig : public RepeatLevelsConfig {
public:
    const CatalogueLevel* GetRepeatLevel(int level, const CatalogueLevels& levels) override;
    const CatalogueLevel* PeekRepeatLevel(int level, const CatalogueLevels& levels) override;

    void Inject(engine::Injector& injector) override;

protected:
    struct Keys {
        std::string_view remainingIndexes; // the queue, positions joined with ","
        std::string_view lastIndex;        // the position chosen last
        std::string_view lastLevel;        // the level index it was chosen for
    };

    explicit StoredRepeatLevelsConfig(Keys keys)
        : m_keys(keys)
    {
    }

    // The position the stored state gives for the level index without a draw.
    virtual std::optional<int> StoredPick(int level, int count) const = 0;
    // Takes the next position, of `count`, for the level index and stores the new state.
    virtual int Draw(int level, int count) = 0;

    // A position of `count` stored under the key, when there is one that still fits.
    std::optional<int> StoredPosition(std::string_view key, int count) const;
    int LastLevel() const;
    int LastIndex() const;
    // The stored queue, without positions that no longer fit; empty when it is absent, empty,
    // or (after logging) does not read as integers.
    std::vector<int> RemainingLevelIndexes(int count) const;
    // Stores the queue and what was chosen, for the level index.
    void StorePick(int level, int position, const std::vector<int>& remaining);
    void SetInt(std::string_view key, int value);

private:
    std::optional<int> KnownPick(int level, int count) const;

    Keys m_keys;
    engine::IKeyValueStore* m_store = nullptr;
    std::map<int, int> m_picks;
};

// Positions 0 .. count - 1 from `first` on, shuffled with the level index as seed.
std::vector<int> ShuffledPositions(int first, int count, int level);

} // namespace Orvex::GameCore
