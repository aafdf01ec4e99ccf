/*
 * Two policies that deal positions from a stored queue and refill it when it runs out. StoredPick
 * answers for levels already drawn, while Draw takes the front of the queue and stores the pick
 * with what remains. They differ in how the queue is refilled and in how many past picks they can
 * recall.
 */
#include "game/flow/levels/repeat/RepeatRandomHalfLevelsConfig.h"
#include "game/flow/levels/repeat/RepeatRandomUniqueLevelsConfig.h"

#include <cmath>

namespace Orvex::GameCore {

std::optional<int> RepeatRandomUniqueLevelsConfig::StoredPick(int level, int count) const
{
    if (level != LastLevel()) return std::nullopt;
    return StoredPosition(RemainingLevelLastIndexKey, count);
}

int RepeatRandomUniqueLevelsConfig::Draw(int level, int count)
{
    std::vector<int> queue = RemainingLevelIndexes(count);
    if (queue.empty()) queue = ShuffledPositions(0, count, level);
    int position = queue.front();
    queue.erase(queue.begin());
    // Avoids the same position twice in a row, mainly where a new queue follows an old one. With
    // queue 2, 0, 1 and last pick 2, the 2 moves to the back, 0 is picked and 1, 2 remain. A lone
    // position is allowed to repeat.
    if (!queue.empty() && position == LastIndex()) {
        queue.push_back(position);
        position = queue.front();
        queue.erase(queue.begin());
    }
    StorePick(level, position, queue);
    return position;
}

const CatalogueLevel* RepeatRandomHalfLevelsConfig::GetRepeatLevel(int level, const CatalogueLevels& levels)
{
    // A single-level catalogue is answered directly, without touching the stored queue or picks.
    if (levels.size() == 1) return &levels.front();
    return StoredRepeatLevelsConfig::GetRepeatLevel(level, levels);
}

const CatalogueLevel* RepeatRandomHalfLevelsConfig::PeekRepeatLevel(int level, const CatalogueLevels& levels)
{
    if (levels.size() == 1) return &levels.front();
    return StoredRepeatLevelsConfig::PeekRepeatLevel(level, levels);
}

std::optional<int> RepeatRandomHalfLevelsConfig::StoredPick(int level, int count) const
{
    const int last = LastLevel();
    if (level == last) return StoredPosition(RemainingLevelLastIndexKey, count);
    // Any level below the last drawn one is answered with the pick before the last.
    if (level < last) return StoredPosition(RemainingLevelPrevIndexKey, count);
    return std::nullopt;
}

int RepeatRandomHalfLevelsConfig::Draw(int level, int count)
{
    std::vector<int> queue = RemainingLevelIndexes(count);
    if (queue.empty()) {
        // The first part gets the odd one: 5 positions split into 0 to 2 and 3 to 4. Each part is
        // shuffled separately, so the first is dealt out before the second begins.
        const int half = count < 2 ? 1 : static_cast<int>(std::ceil(count * 0.5));
        queue = ShuffledPositions(0, half, level);
        const std::vector<int> second = ShuffledPositions(half, count - half, level);
        queue.insert(queue.end(), second.begin(), second.end());
    }
    const int position = queue.front();
    queue.erase(queue.begin());
    // The old last pick is copied before StorePick is given the new one.
    SetInt(RemainingLevelPrevIndexKey, LastIndex());
    StorePick(level, position, queue);
    return position;
}

} // namespace Orvex::GameCore
