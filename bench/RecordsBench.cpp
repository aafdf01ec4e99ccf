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

#include <benchmark/benchmark.h>

#include <fmt/format.h>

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
        static const auto table = engine::FieldTable<WeaponItem>{Item::Fields()}.Add("SlotIndex", &WeaponItem::slotIndex);
        return table;
    }
};

// A profile of 200 items (coins among them), 20 of them equipped, over an in-memory store.
class ProfileRun {
public:
    ProfileRun()
    {
        engine::TypeRegistry::Global().Register<WeaponItem, Item>("Bench.WeaponItem", "Bench");
        container.Bind<engine::IKeyValueStore>().FromInstance(&store);
        container.Bind<Orvex::Storage::IStorage>().To<Orvex::Storage::Storage>().AsSingle();
        container.Bind<SaveDataCommand::Factory>().AsSingle();
        container.Bind<LoadDataCommand::Factory>().AsSingle();
        user = DataModel<>::BindData<User>(container);
        container.Start();
        user->Load();
        user->SetCoinsCount(12345);
        for (int i = 1; i < 200; ++i) {
            auto item = std::make_shared<WeaponItem>();
            item->SetId(fmt::format("weapon_set_{}", i));
            item->SetValue(1.0);
            item->slotIndex = i % 10 == 0 ? i / 10 : -1;
            user->AddItem(item, false, false);
            if (i % 10 == 0) user->EquipItem(item, false);
        }
        user->Save();
    }

    engine::MemoryKeyValueStore store;
    engine::DiContainer container;
    std::shared_ptr<User> user;
};

void BM_SaveProfileWith200Items(benchmark::State& state)
{
    ProfileRun run;
    for (auto _ : state) benchmark::DoNotOptimize(run.user->Save());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * run.store.GetString("Modules.Core.Modules.Scripts.Model.User.User").size()));
}
BENCHMARK(BM_SaveProfileWith200Items);

void BM_LoadProfileWith200Items(benchmark::State& state)
{
    ProfileRun run;
    for (auto _ : state) benchmark::DoNotOptimize(run.user->Load());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * run.store.GetString("Modules.Core.Modules.Scripts.Model.User.User").size()));
}
BENCHMARK(BM_LoadProfileWith200Items);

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
        static const auto table = [] {
            RemoteFieldTable<TuningConfig> remote(Fields());
            for (int i = 0; i < KeyCount; ++i) {
                const std::string key = fmt::format("key_{}", i);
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
    const char* texts[] = {" True ", "+42", "1,000.25", "Album", "[1, 2, 3, 4, 5, 6, 7, 8]"};
    const auto& fields = config.RemoteFields().All();
    for (auto _ : state) {
        int applied = 0;
        for (std::size_t i = 0; i < fields.size(); ++i) applied += RemoteConfigExtensions::TryApply(config, fields[i], texts[i % 5]) ? 1 : 0;
        benchmark::DoNotOptimize(applied);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * fields.size()));
}
BENCHMARK(BM_Apply100RemoteFields);

} // namespace RecordsBench
