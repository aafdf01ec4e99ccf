/*
 * Times saving and loading a user profile through the data model, over a memory store and over
 * SQLite, next to plain nlohmann and SQLite work on the same text. ProfileRun builds a profile and
 * saves it once; RunOnProfile then repeats one save or load on it. The raw benchmarks take their
 * text from a ProfileRun as well, so both sides handle the same record, and the ratio table pairs
 * them by name. A separate benchmark applies text values to a config with 100 remote keys.
 */
#include "BenchRatios.h"
#include "ScratchFolder.h"

#include "framework/remoteconfig/RemoteConfig.h"
#include "framework/remoteconfig/RemoteConfigExtensions.h"
#include "framework/remoteconfig/RemoteFieldTable.h"
#include "framework/remoteconfig/attributes/RemoteBoolField.h"
#include "framework/remoteconfig/attributes/RemoteEnumField.h"
#include "framework/remoteconfig/attributes/RemoteFloatField.h"
#include "framework/remoteconfig/attributes/RemoteIntField.h"
#include "framework/remoteconfig/attributes/RemoteJSONField.h"
#include "framework/storage/Storage.h"
#include "modules/model/common/DataModel.h"
#include "modules/model/item/Item.h"
#include "modules/model/user/User.h"

#include "engine/di/DiContainer.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace RecordsBench {

using Modules::Core::Modules::Scripts::Model::Common::DataModel;
using Modules::Core::Modules::Scripts::Model::Common::LoadDataCommand;
using Modules::Core::Modules::Scripts::Model::Common::SaveDataCommand;
using Modules::Core::Modules::Scripts::Model::Item::Item;
using Modules::Core::Modules::Scripts::Model::User::User;
using namespace Orvex::Core::RemoteConfigs;
using namespace Orvex::Core::RemoteConfigs::Attributes;

// Shaped like the shop's weapon-set item: the shared members and a slot.
class WeaponItem : public Item {
public:
    int slotIndex = -1;

    static const engine::FieldTable<WeaponItem>& Fields()
    {
        // Starts from the fields of Item, so the shared members need no second listing, and is
        // built once, on the first call.
        static const auto table = engine::FieldTable<WeaponItem>{Item::Fields()}.Add("SlotIndex", &WeaponItem::slotIndex);
        return table;
    }
};

// Text reads the saved profile back under this key, so it has to be the key User is saved under.
constexpr const char* ProfileKey = "Modules.Core.Modules.Scripts.Model.User.User";
// An upsert exactly as the store runs it, for the raw anchors.
constexpr const char* UpsertSql = "INSERT INTO entries(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// A profile of `itemCount` items (coins among them), one in ten equipped, over the given store.
class ProfileRun {
public:
    // The store is held by reference and must outlive the run. The bindings come first, then the
    // user, then Start; the profile is filled after that and saved at the end.
    ProfileRun(engine::IKeyValueStore& store, int itemCount)
        : store(store)
    {
        // The registry is global, so this call is repeated for every ProfileRun built in the
        // process.
        engine::TypeRegistry::Global().Register<WeaponItem, Item>("Bench.WeaponItem", "Bench");
        container.Bind<engine::IKeyValueStore>().FromInstance(&store);
        container.Bind<Orvex::Storage::IStorage>().To<Orvex::Storage::Storage>().AsSingle();
        container.Bind<SaveDataCommand::Factory>().AsSingle();
        container.Bind<LoadDataCommand::Factory>().AsSingle();
        user = DataModel<>::BindData<User>(container);
        container.Start();
        user->Load();
        user->SetCoinsCount(12345);
        // Starts at 1 because the coins count as one item: an itemCount of 20 adds 19 weapons.
        for (int i = 1; i < itemCount; ++i) {
            auto item = std::make_shared<WeaponItem>();
            item->SetId(fmt::format("weapon_set_{}", i));
            item->SetValue(1.0);
            // Item 10 gets slot 1, item 20 slot 2, and item 11 gets -1 for no slot. With 200 items
            // the last equipped one is item 190, in slot 19.
            item->slotIndex = i % 10 == 0 ? i / 10 : -1;
            user->AddItem(item, false, false);
            if (i % 10 == 0) user->EquipItem(item, false);
        }
        // Puts the record into the store, where Text and the load benchmarks expect to find it.
        user->Save();
    }

    std::string Text() const { return store.GetString(ProfileKey); }

    engine::IKeyValueStore& store;
    // Declared before user, so the user is released while the container still exists.
    engine::DiContainer container;
    std::shared_ptr<User> user;
};

// A SQLite store file in a folder of its own, gone with the benchmark.
struct SqliteFile {
    SqliteFile() : store(engine::SqliteKeyValueStore::Open(folder.Path() / "prefs.db")) {}

    // Must stay above store: the store opens its file inside this folder, and on destruction the
    // store goes first and the folder is removed after it.
    bench::ScratchFolder folder;
    std::unique_ptr<engine::SqliteKeyValueStore> store;
};

void ReportProfile(benchmark::State& state, const std::string& text)
{
    // Throughput counts one whole record per iteration: 1000 iterations over a 5000-byte text make
    // 5,000,000 bytes. The counter below gives the size of a single record.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

// Runs `step` over and over on a profile of range(0) items kept in `store`.
template <class Step>
void RunOnProfile(benchmark::State& state, engine::IKeyValueStore& store, Step step)
{
    // Building the profile happens before the loop and is not timed. The size is read from the
    // store after the loop, so it is that of the text stored last.
    ProfileRun run(store, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(step(*run.user));
    ReportProfile(state, run.Text());
}

void BM_SaveProfile(benchmark::State& state)
{
    engine::MemoryKeyValueStore store;
    RunOnProfile(state, store, [](User& user) { return user.Save(); });
}
BENCHMARK(BM_SaveProfile)->Arg(20)->Arg(200)->Arg(2000);

void BM_SaveProfileToSqlite(benchmark::State& state)
{
    SqliteFile file;
    RunOnProfile(state, *file.store, [](User& user) { return user.Save(); });
}
BENCHMARK(BM_SaveProfileToSqlite)->Arg(20)->Arg(200)->Arg(2000);

// The anchor for saving: nlohmann's own indented dump of the same record, upserted into a
// SQLite file set up as the store sets up its own (WAL, synchronous NORMAL).
void BM_RawDumpAndUpsert(benchmark::State& state)
{
    std::string text;
    {
        engine::MemoryKeyValueStore store;
        // The temporary ProfileRun ends with this statement and the store with the block; Text
        // returns a copy, so the string outlives both.
        text = ProfileRun(store, static_cast<int>(state.range(0))).Text();
    }
    // The ordered variant keeps the members in their stored order, so the dump writes them in the
    // same sequence as the record.
    const auto json = nlohmann::ordered_json::parse(text);
    const bench::ScratchFolder folder;
    sqlite3* database = nullptr;
    sqlite3_open((folder.Path() / "raw.db").c_str(), &database);
    // The table has to exist before the upsert is prepared, because SQLite resolves table names
    // while preparing.
    sqlite3_exec(database, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID", nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    // Prepared once, so the loop pays for binding and running the statement but not for compiling
    // it.
    sqlite3_prepare_v3(database, UpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    for (auto _ : state) {
        const std::string dumped = json.dump(2);
        sqlite3_bind_text(upsert, 1, ProfileKey, -1, SQLITE_STATIC);
        // SQLITE_STATIC makes SQLite use the buffer without copying it, so dumped must stay alive
        // and unchanged until the step is done. The next iteration binds a new buffer before it
        // steps again.
        sqlite3_bind_text64(upsert, 2, dumped.data(), dumped.size(), SQLITE_STATIC, SQLITE_UTF8);
        // The first iteration inserts the row; the later ones meet the same key and take the
        // update branch. The statement returns no rows, so success is SQLITE_DONE.
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError("upsert failed");
        // A statement that has been stepped must be reset before it takes new bindings.
        sqlite3_reset(upsert);
    }
    // Finalized before the close, since sqlite3_close refuses a connection that still has open
    // statements.
    sqlite3_finalize(upsert);
    sqlite3_close(database);
    ReportProfile(state, text);
}
BENCHMARK(BM_RawDumpAndUpsert)->Arg(20)->Arg(200)->Arg(2000);

void BM_LoadProfile(benchmark::State& state)
{
    engine::MemoryKeyValueStore store;
    // Every iteration loads into the same User object, from the text that ProfileRun saved.
    RunOnProfile(state, store, [](User& user) { return user.Load(); });
}
BENCHMARK(BM_LoadProfile)->Arg(20)->Arg(200)->Arg(2000);

void BM_LoadProfileFromSqlite(benchmark::State& state)
{
    SqliteFile file;
    RunOnProfile(state, *file.store, [](User& user) { return user.Load(); });
}
BENCHMARK(BM_LoadProfileFromSqlite)->Arg(20)->Arg(200)->Arg(2000);

// The anchor for loading: nlohmann parsing the same stored text.
void BM_RawParse(benchmark::State& state)
{
    engine::MemoryKeyValueStore store;
    const std::string text = ProfileRun(store, static_cast<int>(state.range(0))).Text();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    ReportProfile(state, text);
}
BENCHMARK(BM_RawParse)->Arg(20)->Arg(200)->Arg(2000);

// The names must match the registered benchmarks including the argument: Arg(200) on
// BM_LoadProfile is reported as BM_LoadProfile/200. Changing an Arg above means changing its rows
// here.
const bench::Ratio ProfileRatios[] = {
    {"BM_SaveProfileToSqlite/200", "BM_RawDumpAndUpsert/200", 1.3},
    {"BM_LoadProfile/200", "BM_RawParse/200", 1.2},
    {"BM_SaveProfileToSqlite/20", "BM_RawDumpAndUpsert/20"},
    {"BM_SaveProfileToSqlite/2000", "BM_RawDumpAndUpsert/2000"},
    {"BM_LoadProfile/20", "BM_RawParse/20"},
    {"BM_LoadProfile/2000", "BM_RawParse/2000"},
    {"BM_LoadProfileFromSqlite/200", "BM_RawParse/200"},
};
const bench::RatioList ProfileRatioList(ProfileRatios);

enum class Logic { Random, Fixed, Album };

// Twenty remote keys of each kind, spread over a few fields.
class TuningConfig : public RemoteConfig {
public:
    static constexpr int KeyCount = 100;

    bool m_flag = false;
    int m_count = 0;
    float m_delay = 0.0f;
    Logic m_logic = Logic::Fixed;
    std::vector<int> m_levels;

    static const engine::FieldTable<TuningConfig>& Fields()
    {
        static const auto table = engine::FieldTable<TuningConfig>{}
                                      .Add("m_flag", &TuningConfig::m_flag)
                                      .Add("m_count", &TuningConfig::m_count)
                                      .Add("m_delay", &TuningConfig::m_delay)
                                      .Add("m_logic", &TuningConfig::m_logic)
                                      .Add("m_levels", &TuningConfig::m_levels);
        return table;
    }

    const RemoteFieldList& RemoteFields() const override
    {
        // The lambda runs once, on the first call; later calls return the same table, so
        // references into it stay valid.
        static const auto table = [] {
            RemoteFieldTable<TuningConfig> remote(Fields());
            for (int i = 0; i < KeyCount; ++i) {
                const std::string key = fmt::format("key_{}", i);
                // The remainder picks the kind: key_0 and key_5 go to m_flag, key_7 to m_delay.
                // Twenty keys share each field, so a later key overwrites what an earlier one
                // applied.
                switch (i % 5) {
                case 0: remote.Add("m_flag", std::make_shared<RemoteBoolField>(key)); break;
                case 1: remote.Add("m_count", std::make_shared<RemoteIntField>(key)); break;
                case 2: remote.Add("m_delay", std::make_shared<RemoteFloatField>(key)); break;
                case 3:
                    remote.Add("m_logic", std::make_shared<RemoteEnumField<Logic>>(key, RemoteEnumField<Logic>::Members{{"Random", Logic::Random}, {"Fixed", Logic::Fixed}, {"Album", Logic::Album}}));
                    break;
                default: remote.Add("m_levels", std::make_shared<RemoteJSONField<std::vector<int>>>(key)); break;
                }
            }
            return remote;
        }();
        return table;
    }
};

// The way the start-up apply step walks a config: every remote field with its key's text.
void BM_Apply100RemoteFields(benchmark::State& state)
{
    TuningConfig config;
    // One text per kind, in the order of the switch in RemoteFields, so texts[i % 5] fits field i
    // as long as All keeps the order of adding. The first three carry spaces, a plus sign and a
    // thousands comma, which brings their handling into the timing.
    const char* texts[] = {" True ", "+42", "1,000.25", "Album", "[1, 2, 3, 4, 5, 6, 7, 8]"};
    const auto& fields = config.RemoteFields().All();
    for (auto _ : state) {
        int applied = 0;
        for (std::size_t i = 0; i < fields.size(); ++i) applied += RemoteConfigExtensions::TryApply(config, fields[i], texts[i % 5]) ? 1 : 0;
        benchmark::DoNotOptimize(applied);
    }
    // Counts every field visited, whether or not its text was applied.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * fields.size()));
}
BENCHMARK(BM_Apply100RemoteFields);

} // namespace RecordsBench
