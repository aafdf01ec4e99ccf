/*
 * Compares the cost of string writes in a store on disk and in one in memory. Both benchmarks hand
 * their store to the same batch routine, so keys, value size and reported rates are alike and only
 * the store differs.
 */
#include "ScratchFolder.h"

#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int WritesPerBatch = 1000;
constexpr std::size_t ValueSize = 4096;

std::vector<std::string> BatchKeys()
{
    std::vector<std::string> keys;
    // The keys are the same in every iteration, so after the first batch the writes replace values
    // and the store stays at 1,000 entries.
    for (int i = 0; i < WritesPerBatch; ++i) keys.push_back("progress/slot" + std::to_string(i));
    return keys;
}

void WriteBatch(benchmark::State& state, engine::IKeyValueStore& store)
{
    const std::vector<std::string> keys = BatchKeys();
    const std::string value(ValueSize, 'x');
    for (auto _ : state) {
        for (const std::string& key : keys) {
            if (!store.SetString(key, value)) state.SkipWithError("write failed");
        }
    }
    // Counts single writes, not batches: 5 iterations give 5,000 items.
    state.SetItemsProcessed(state.iterations() * WritesPerBatch);
    state.SetBytesProcessed(state.iterations() * WritesPerBatch * static_cast<std::int64_t>(ValueSize));
}

// 1,000 writes of 4 KB, each its own committed transaction.
void BM_SqliteStoreWrites(benchmark::State& state)
{
    // Declared before the store, so the store is destroyed first and the database is not open when
    // the folder object goes.
    const bench::ScratchFolder folder;
    if (folder.Path().empty()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    auto store = engine::SqliteKeyValueStore::Open(folder.Path() / "prefs.db");
    if (store) WriteBatch(state, *store);
    else state.SkipWithError("could not open the store");
}
BENCHMARK(BM_SqliteStoreWrites)->Unit(benchmark::kMillisecond);

void BM_MemoryStoreWrites(benchmark::State& state)
{
    engine::MemoryKeyValueStore store;
    WriteBatch(state, store);
}
BENCHMARK(BM_MemoryStoreWrites)->Unit(benchmark::kMillisecond);

} // namespace
