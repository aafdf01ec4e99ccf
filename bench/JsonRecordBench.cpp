/*
 * Times a JSON round trip of a record that holds 100 rewards through base-class pointers: to text,
 * then back into a fresh record. Each data class describes itself with a static table of JSON
 * names and members, and a global registry ties type names to the classes behind the pointers.
 * MakeRecord fills that registry as well as the record, so it has to run before the first write or
 * read.
 */
#include "engine/serialization/JsonRecord.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Holds no data. The virtual destructor makes it polymorphic, so the real class behind a pointer
// can be told at run time.
class IReward {
public:
    virtual ~IReward() = default;
};

class CoinsReward : public IReward {
public:
    int id = 0;
    int amount = 0;
    std::string source;

    // The table is built on the first call and shared from then on, so callers may keep the
    // reference.
    static const engine::FieldTable<CoinsReward>& Fields()
    {
        static const auto table = engine::FieldTable<CoinsReward>{}
                                      .Add("Id", &CoinsReward::id)
                                      .Add("Amount", &CoinsReward::amount)
                                      .Add("Source", &CoinsReward::source);
        return table;
    }
};

class BoosterReward : public CoinsReward {
public:
    float multiplier = 1.0f;
    std::vector<int> levels;

    static const engine::FieldTable<BoosterReward>& Fields()
    {
        // Starts from the base's table, which gives five fields in all. From an empty one, a
        // booster's id, amount and source would be left out of the text.
        static const auto table = engine::FieldTable<BoosterReward>{CoinsReward::Fields()}
                                      .Add("Multiplier", &BoosterReward::multiplier)
                                      .Add("Levels", &BoosterReward::levels);
        return table;
    }
};

struct RewardsRecord {
    std::string owner;
    std::vector<std::shared_ptr<IReward>> rewards;

    static const engine::FieldTable<RewardsRecord>& Fields()
    {
        static const auto table = engine::FieldTable<RewardsRecord>{}.Add("Owner", &RewardsRecord::owner).Add("Rewards", &RewardsRecord::rewards);
        return table;
    }
};

RewardsRecord MakeRecord()
{
    auto& registry = engine::TypeRegistry::Global();
    registry.Register<CoinsReward, IReward>("Bench.Rewards.CoinsReward", "Bench");
    // Names CoinsReward as its base, which the line above has tied to IReward.
    registry.Register<BoosterReward, CoinsReward>("Bench.Rewards.BoosterReward", "Bench");

    RewardsRecord record;
    record.owner = "player-1";
    for (int i = 0; i < 100; ++i) {
        std::shared_ptr<CoinsReward> reward;
        // Even items are coins and odd ones boosters, 50 of each. Item 3 is a booster with
        // multiplier 1.3, levels 3, 4 and 5, id 3 and amount 30.
        if (i % 2 == 0) {
            reward = std::make_shared<CoinsReward>();
        } else {
            auto booster = std::make_shared<BoosterReward>();
            booster->multiplier = 1.0f + 0.1f * static_cast<float>(i);
            booster->levels = {i, i + 1, i + 2};
            // The booster's own fields are set before this, because they can't be reached through
            // a CoinsReward pointer.
            reward = booster;
        }
        reward->id = i;
        reward->amount = i * 10;
        reward->source = "daily";
        record.rewards.push_back(std::move(reward));
    }
    return record;
}

void BM_JsonRecordRoundTrip100PolymorphicItems(benchmark::State& state)
{
    const RewardsRecord record = MakeRecord();
    std::string error;
    for (auto _ : state) {
        const std::string text = engine::JsonRecord::ToText(record);
        // A new record each time, so reading never starts from the items of an earlier pass.
        RewardsRecord loaded;
        const bool ok = engine::JsonRecord::FromText(text, loaded, error);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(loaded.rewards.data());
    }
}
BENCHMARK(BM_JsonRecordRoundTrip100PolymorphicItems);

} // namespace
