/*
 * Answers which repeatable level stands for a level index, with the choosing left to the derived
 * policies. A request looks first among the picks remembered in memory, then at what StoredPick
 * reads from the key-value store, and only then has Draw take a new position. Positions index the
 * repeatable list, so stored values are tested against its present size. The queue is kept as text
 * such as "3,0,2", which the two helpers at the top read and write. Inject has to supply the store
 * before a level can be given.
 */
#include "game/flow/levels/repeat/StoredRepeatLevelsConfig.h"

#include "framework/helpers/ArrayExt.h"

#include "engine/core/TypeName.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/storage/IKeyValueStore.h"

#include <charconv>
#include <numeric>

namespace Orvex::GameCore {
namespace {

// Decimal integers joined with ","; none when any piece is not one.
std::optional<std::vector<int>> ParsePositions(std::string_view text)
{
    // Empty text gives an empty list, not none, so an exhausted queue is told apart from a damaged
    // one.
    std::vector<int> positions;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be consumed: "3x", "1,,2" and "1, 2" all give none.
        if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
        positions.push_back(value);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
        // A comma with nothing after it, as in "3,", is refused too, since the loop would
        // otherwise end as if the text were complete.
        if (text.empty()) return std::nullopt;
    }
    return positions;
}

std::string JoinPositions(const std::vector<int>& positions)
{
    std::string text;
    for (const int position : positions) {
        if (!text.empty()) text += ',';
        text += std::to_string(position);
    }
    return text;
}

} // namespace

// With first 2 and count 3 the positions 2, 3 and 4 are shuffled; a count of zero or less gives an
// empty list.
std::vector<int> ShuffledPositions(int first, int count, int level)
{
    std::vector<int> positions(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(positions.begin(), positions.end(), first);
    return Orvex::Core::Utils::ArrayExt::Shuffle(positions, static_cast<std::uint32_t>(level));
}

const CatalogueLevel* StoredRepeatLevelsConfig::GetRepeatLevel(int level, const CatalogueLevels& levels)
{
    const auto repeatable = RepeatableLevels(levels);
    if (repeatable.empty() || !m_store) {
        engine::Log::Error("{}: GetRepeatLevel(): no repeatable level for levelIndex({}){}", engine::FullTypeNameOf(*this), level,
            m_store ? "" : ", as the policy has no key-value store");
        return nullptr;
    }
    const int count = static_cast<int>(repeatable.size());
    std::optional<int> position = KnownPick(level, count);
    // Draw changes the stored queue, so it runs only for an index without a known pick. Its result
    // is used as a subscript unchecked, so an override must return 0 to count - 1.
    if (!position) position = Draw(level, count);
    m_picks[level] = *position;
    return repeatable[static_cast<std::size_t>(*position)];
}

// Neither draws, logs nor remembers: null here can simply mean that nothing has been chosen for
// this index yet.
const CatalogueLevel* StoredRepeatLevelsConfig::PeekRepeatLevel(int level, const CatalogueLevels& levels)
{
    const auto repeatable = RepeatableLevels(levels);
    if (repeatable.empty() || !m_store) return nullptr;
    const std::optional<int> position = KnownPick(level, static_cast<int>(repeatable.size()));
    return position ? repeatable[static_cast<std::size_t>(*position)] : nullptr;
}

void StoredRepeatLevelsConfig::Inject(engine::Injector& injector)
{
    injector.Get(m_store);
}

std::optional<int> StoredRepeatLevelsConfig::KnownPick(int level, int count) const
{
    const auto remembered = m_picks.find(level);
    // A pick made when the list was longer is passed over: position 5 no longer fits a count of 4.
    if (remembered != m_picks.end() && remembered->second < count) return remembered->second;
    return StoredPick(level, count);
}

std::optional<int> StoredRepeatLevelsConfig::StoredPosition(std::string_view key, int count) const
{
    const int position = m_store->GetInt(key, 0);
    if (position >= 0 && position < count) return position;
    return std::nullopt;
}

int StoredRepeatLevelsConfig::LastLevel() const
{
    // The fallback -1 keeps "nothing chosen yet" apart from a choice made for level index 0.
    return m_store->GetInt(m_keys.lastLevel, -1);
}

int StoredRepeatLevelsConfig::LastIndex() const
{
    return m_store->GetInt(m_keys.lastIndex, 0);
}

std::vector<int> StoredRepeatLevelsConfig::RemainingLevelIndexes(int count) const
{
    const std::string text = m_store->GetString(m_keys.remainingIndexes);
    const std::optional<std::vector<int>> stored = ParsePositions(text);
    if (!stored) {
        engine::Log::Error("{}: the stored queue '{}' under '{}' does not read as integers; a new one is shuffled", engine::FullTypeNameOf(*this),
            text, m_keys.remainingIndexes);
        return {};
    }
    std::vector<int> positions;
    positions.reserve(stored->size());
    // With a count of 4, "5,1,3" becomes 1, 3; the order of the survivors is kept.
    for (const int position : *stored)
        if (position >= 0 && position < count) positions.push_back(position);
    return positions;
}

void StoredRepeatLevelsConfig::StorePick(int level, int position, const std::vector<int>& remaining)
{
    m_store->SetInt(m_keys.lastIndex, position);
    m_store->SetInt(m_keys.lastLevel, level);
    // An empty queue is stored as empty text, which reads back as an empty queue without an error.
    m_store->SetString(m_keys.remainingIndexes, JoinPositions(remaining));
}

// The store is private to this class, so a derived policy writes a key outside Keys through here.
void StoredRepeatLevelsConfig::SetInt(std::string_view key, int value)
{
    m_store->SetInt(key, value);
}

} // namespace Orvex::GameCore
