/*
 * Checks how data models are bound, loaded and saved through a key-value store. Small records with
 * a field table stand behind three models, and a Run binds two of them in a fresh container over a
 * store that outlives it, so two Runs in a row act as two application starts. The tests follow a
 * record from its defaults to stored text and back, and cover unreadable text, values that cannot
 * be stored, keys, binding order and a model outside a container.
 */
#include "ModelContainer.h"

#include "modules/model/common/AutoBindDataModels.h"
#include "modules/model/common/LoadDataConfig.h"

#include "engine/serialization/JsonRecord.h"

#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using model_testing::Common::AutoBindDataModels;
using model_testing::Common::DataModel;
using model_testing::Common::IAutoBindDataModel;
using model_testing::Common::SaveDataCommand;
using model_testing::ModelContainer;
using engine::Log::Level;
using ::testing::HasSubstr;

namespace DataModelTests {

struct Settings : Orvex::Storage::Record {
    int volume = 5;
    double speed = 1.0;

    static const engine::FieldTable<Settings>& Fields()
    {
        // Built once, on first use. The order of the Add calls is the order of the fields in the
        // stored text.
        static const auto table = engine::FieldTable<Settings>{}.Add("Volume", &Settings::volume).Add("Speed", &Settings::speed);
        return table;
    }
};

// Not marked for automatic binding, so tests bind it by hand with BindData.
class SettingsModel : public DataModel<Settings> {};

namespace Shop {
struct Data : Orvex::Storage::Record {
    int opened = 0;

    static const engine::FieldTable<Data>& Fields()
    {
        static const auto table = engine::FieldTable<Data>{}.Add("Opened", &Data::opened);
        return table;
    }
};
// Shares its short name with the model in FortuneWheel, so only the full type name can keep their
// keys apart.
class DataModel : public model_testing::Common::DataModel<Data>, public IAutoBindDataModel {};
} // namespace Shop

namespace FortuneWheel {
struct Data : Orvex::Storage::Record {
    int spins = 3;

    static const engine::FieldTable<Data>& Fields()
    {
        static const auto table = engine::FieldTable<Data>{}.Add("Spins", &Data::spins);
        return table;
    }
};
class DataModel : public model_testing::Common::DataModel<Data>, public IAutoBindDataModel {};
} // namespace FortuneWheel

} // namespace DataModelTests

namespace {

using namespace DataModelTests;

// The key is the model's full type name; renaming the class or its namespace would leave saved
// data under the old key.
constexpr const char* SettingsKey = "DataModelTests.SettingsModel";

class DataModelTest : public ::testing::Test {
protected:
    // One application run over the shared store.
    struct Run {
        explicit Run(engine::IKeyValueStore& store)
            : models(store)
            , settings(DataModel<>::BindData<SettingsModel>(models.container))
            , shop(DataModel<>::BindData<Shop::DataModel>(models.container))
        {
        }

        // Must stay the first member: the two models below are bound into its container while they
        // are initialised.
        ModelContainer models;
        std::shared_ptr<SettingsModel> settings;
        std::shared_ptr<Shop::DataModel> shop;
    };

    engine::LogCapture log;
    engine::MemoryKeyValueStore store;
};

TEST_F(DataModelTest, FirstStartStoresTheDefaultsAndReadsThemBack)
{
    Run run(store);
    // Remembers the address of the first record, to show after the load that it was replaced by
    // one read back from the store.
    const Settings* constructed = &run.settings->Data();
    ASSERT_TRUE(run.models.LoadAll());

    EXPECT_TRUE(run.settings->JustCreate());
    EXPECT_TRUE(run.shop->JustCreate());
    EXPECT_NE(&run.settings->Data(), constructed) << "the defaults come back through the stored text";
    EXPECT_EQ(store.GetString(SettingsKey), "{\n  \"Volume\": 5,\n  \"Speed\": 1.0\n}");
}

TEST_F(DataModelTest, SecondStartReadsWhatWasSavedAndLoadDiscardsUnsavedChanges)
{
    {
        // The inner scope destroys the first run, so the second can know the volume of 9 only from
        // the store.
        Run first(store);
        first.models.LoadAll();
        first.settings->Data().volume = 9;
        first.settings->Save();
    }
    Run second(store);
    ASSERT_TRUE(second.models.LoadAll());
    EXPECT_FALSE(second.settings->JustCreate());
    EXPECT_EQ(second.settings->Data().volume, 9);

    // Changed in memory without Save, so the load puts back the stored 9.
    second.settings->Data().volume = 1;
    EXPECT_TRUE(second.settings->Load()->IsCompleted());
    EXPECT_EQ(second.settings->Data().volume, 9);
}

TEST_F(DataModelTest, AnUnreadableRecordKeepsItsDefaultsWhileTheOtherModelsLoad)
{
    // The text is valid JSON, but Volume is a number in the record and "loud" cannot be read as
    // one.
    store.SetString(SettingsKey, "{\"Volume\": \"loud\"}");
    store.SetString("DataModelTests.Shop.DataModel", "{\"Opened\": 4}");
    Run run(store);

    EXPECT_TRUE(run.models.LoadAll()) << "start-up goes on";
    EXPECT_EQ(run.settings->Data().volume, 5);
    // A record was present, though unreadable, so this does not count as a first start.
    EXPECT_FALSE(run.settings->JustCreate());
    EXPECT_EQ(run.shop->Data().opened, 4);
    EXPECT_THAT(log.Messages(Level::Error),
        ::testing::ElementsAre(HasSubstr("Error on load DataModelTests.SettingsModel by key 'DataModelTests.SettingsModel': JSON value at '/Volume'")));

    // The next save writes the defaults; the player's text stays where it was kept.
    run.settings->Save();
    EXPECT_THAT(store.GetString(SettingsKey), HasSubstr("\"Volume\": 5"));
    EXPECT_EQ(store.GetString("DataModelTests.SettingsModel.corrupt"), "{\"Volume\": \"loud\"}");
}

TEST_F(DataModelTest, ModelsOfDifferentClassesNeverShareAKey)
{
    ModelContainer models(store);
    DataModel<>::BindData<Shop::DataModel>(models.container);
    DataModel<>::BindData<FortuneWheel::DataModel>(models.container);
    // Loading stores the defaults of each new model, which is what puts the keys into the store. A
    // shared key would leave one entry instead of two.
    models.LoadAll();
    EXPECT_THAT(store.Keys(), ::testing::ElementsAre("DataModelTests.FortuneWheel.DataModel", "DataModelTests.Shop.DataModel"));
}

TEST_F(DataModelTest, ASaveThatFailsIsReportedAndAFreshRecordThatCannotBeStoredFailsTheLoad)
{
    Run run(store);
    // LoadAll is not called in this test, so the container is started here before a factory is
    // resolved from it.
    run.models.container.Start();
    // JSON has no way to write NaN, so storing this record must fail.
    run.settings->Data().speed = std::nan("");

    auto save = run.models.container.Resolve<SaveDataCommand::Factory>()->Create(run.settings.get());
    std::optional<bool> saved;
    save->AddCompleted([&](Orvex::Core::Commands::ICommand&, bool result) { saved = result; });
    save->Execute();
    EXPECT_EQ(saved, false);

    // The store is still empty, so the load has to store the record first. That fails on the NaN,
    // and the load fails with it.
    auto load = run.settings->GetLoader();
    std::optional<bool> loaded;
    load->AddCompleted([&](Orvex::Core::Commands::ICommand&, bool result) { loaded = result; });
    load->Execute();
    EXPECT_EQ(loaded, false);
    // The model must not report a new record when nothing reached the store, and no partial text
    // may remain under the key.
    EXPECT_FALSE(run.settings->JustCreate());
    EXPECT_FALSE(store.HasKey(SettingsKey));
}

TEST_F(DataModelTest, BindDataBindsTheModelAsItselfAndAsADataModel)
{
    ModelContainer models(store);
    const auto settings = DataModel<>::BindData<SettingsModel>(models.container);
    // Shop is added before FortuneWheel, yet resolved after it below, so the order does not depend
    // on the order of the Add calls.
    AutoBindDataModels().Add<Shop::DataModel>().Add<FortuneWheel::DataModel>().BindAll(models.container);
    models.container.Start();

    EXPECT_EQ(models.container.Resolve<SettingsModel>(), settings.get());
    const auto all = models.container.ResolveAll<DataModel<>>();
    ASSERT_EQ(all.size(), 3u);
    // The model bound by hand comes first because it was bound before the automatic ones.
    EXPECT_EQ(all[0], settings.get());
    EXPECT_NE(dynamic_cast<FortuneWheel::DataModel*>(all[1]), nullptr) << "auto-bound models come by full type name";
    EXPECT_NE(dynamic_cast<Shop::DataModel*>(all[2]), nullptr);
    EXPECT_FALSE(all[1]->GetLoader()->IsCompleted()) << "a loader is not run by itself";
}

TEST_F(DataModelTest, AModelThatWasNeverInjectedSavesNothing)
{
    // Created directly and not through a container, so it never receives its command factories.
    // Save and Load then return null and log an error, and a caller must be ready for that null.
    SettingsModel orphan;
    EXPECT_EQ(orphan.Save(), nullptr);
    EXPECT_EQ(orphan.Load(), nullptr);
    EXPECT_TRUE(log.Contains(Level::Error, "DataModelTests.SettingsModel has no command factories"));
}

TEST(LoadDataConfigTest, NamesItsModuleButMakesNoLoader)
{
    engine::LogCapture log;
    model_testing::Common::LoadDataConfig config;
    std::string error;
    ASSERT_TRUE(engine::JsonRecord::FromJson(nlohmann::ordered_json{{"moduleName", "ShopModule"}}, config, error)) << error;
    EXPECT_EQ(config.ModuleName(), "ShopModule");
    // The null result comes with an error that names the module, so the config at fault can be
    // found in the log.
    EXPECT_EQ(config.GetRunnable(), nullptr);
    EXPECT_TRUE(log.Contains(Level::Error, "LoadDataConfig: GetRunnable() is not implemented (module 'ShopModule')"));
}

} // namespace
