/*
 * Checks how remote text reaches the members of a config object and how the config lists itself.
 * SetJsonToConfig takes a remote key and a text, the fields carrying that key parse it, and a
 * result that fits is stored in the bound member. The config classes supply two tables for this:
 * one names the members, the other attaches a remote key and a parser to those names.
 * GetConfigJson goes the other way and prints keys with current values.
 */
#include "framework/remoteconfig/RemoteConfig.h"
#include "framework/remoteconfig/RemoteFieldTable.h"
#include "framework/remoteconfig/attributes/RemoteBoolField.h"
#include "framework/remoteconfig/attributes/RemoteEnumField.h"
#include "framework/remoteconfig/attributes/RemoteFloatField.h"
#include "framework/remoteconfig/attributes/RemoteIntField.h"
#include "framework/remoteconfig/attributes/RemoteJSONField.h"

#include "engine/log/LogCapture.h"
#include "engine/serialization/TypeRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Orvex::Core::RemoteConfigs;
using namespace Orvex::Core::RemoteConfigs::Attributes;
using engine::Log::Level;
using ::testing::ElementsAre;

namespace RemoteConfigTests {

enum class WeaponLogic { Random = 0, Fixed = 1 };

class Reward {
public:
    // The virtual destructor makes the class polymorphic, which typeid needs to report the runtime
    // type of a reward held through a base pointer.
    virtual ~Reward() = default;
    int coins = 0;

    static const engine::FieldTable<Reward>& Fields()
    {
        static const auto table = engine::FieldTable<Reward>{}.Add("Coins", &Reward::coins);
        return table;
    }
};

// Adds no fields of its own. It gives the offers test a registered subclass that remote text can
// name in "$type".
class BigReward : public Reward {};

struct Offer {
    std::shared_ptr<Reward> reward;

    static const engine::FieldTable<Offer>& Fields()
    {
        static const auto table = engine::FieldTable<Offer>{}.Add("Reward", &Offer::reward);
        return table;
    }
};

class TuningConfig : public RemoteConfig {
public:
    bool m_adsReload = false;
    float m_timeout = 5.0f;
    WeaponLogic m_logic = WeaponLogic::Fixed;
    std::vector<int> m_levels{1, 2};
    std::vector<Offer> m_offers;
    // Authored with a bool key, as a few of the game's fields are.
    int m_freeSpinSeconds = 30;
    // Both spin counters are bound to the key "spins", so one remote value sets the two of them.
    int m_spinsA = 0;
    int m_spinsB = 0;

    static const engine::FieldTable<TuningConfig>& Fields()
    {
        // The names given here are the ones RemoteFields uses to attach keys, so a renamed entry
        // has to be changed in both tables.
        static const auto table = engine::FieldTable<TuningConfig>{}
                                      .Add("m_adsReload", &TuningConfig::m_adsReload)
                                      .Add("m_timeout", &TuningConfig::m_timeout)
                                      .Add("m_logic", &TuningConfig::m_logic)
                                      .Add("m_levels", &TuningConfig::m_levels)
                                      .Add("m_offers", &TuningConfig::m_offers)
                                      .Add("m_freeSpinSeconds", &TuningConfig::m_freeSpinSeconds)
                                      .Add("m_spinsA", &TuningConfig::m_spinsA)
                                      .Add("m_spinsB", &TuningConfig::m_spinsB);
        return table;
    }

    const RemoteFieldList& RemoteFields() const override
    {
        // Built once and shared by every instance. The order of the entries is also the order in
        // which GetConfigJson lists the keys.
        static const auto table =
            RemoteFieldTable<TuningConfig>(Fields())
                .Add("m_adsReload", std::make_shared<RemoteBoolField>("is_ads_reload"))
                .Add("m_timeout", std::make_shared<RemoteFloatField>("timeout"))
                .Add("m_logic", std::make_shared<RemoteEnumField<WeaponLogic>>(
                                    "logic", RemoteEnumField<WeaponLogic>::Members{{"Random", WeaponLogic::Random}, {"Fixed", WeaponLogic::Fixed}}))
                .Add("m_levels", std::make_shared<RemoteJSONField<std::vector<int>>>("levels"))
                .Add("m_offers", std::make_shared<RemoteJSONField<std::vector<Offer>>>("offers"))
                .Add("m_freeSpinSeconds", std::make_shared<RemoteBoolField>("free_spin"))
                .Add("m_spinsA", std::make_shared<RemoteIntField>("spins"))
                .Add("m_spinsB", std::make_shared<RemoteIntField>("spins"));
        return table;
    }
};

class CustomTuningConfig : public TuningConfig {
public:
    int m_extra = 0;

    static const engine::FieldTable<CustomTuningConfig>& Fields()
    {
        // Starts from the base class's table, so the inherited members can be found by name in the
        // derived config as well.
        static const auto table = engine::FieldTable<CustomTuningConfig>{TuningConfig::Fields()}.Add("m_extra", &CustomTuningConfig::m_extra);
        return table;
    }

    const RemoteFieldList& RemoteFields() const override
    {
        // The base table is asked for by its qualified name. A plain RemoteFields() call would
        // dispatch back to this override while its static table is still being initialised.
        // Inherited entries come first, which puts "extra" last in the listing.
        static const auto table = RemoteFieldTable<CustomTuningConfig>(Fields(), TuningConfig::RemoteFields())
                                      .Add("m_extra", std::make_shared<RemoteIntField>("extra"));
        return table;
    }
};

} // namespace RemoteConfigTests

namespace {

using namespace RemoteConfigTests;

class RemoteConfigTest : public ::testing::Test {
protected:
    // The registry is global and this runs before each test, so the same registrations are
    // repeated. BigReward is registered as a kind of Reward, so the offers test names a type that
    // could be created, not one that is merely unknown.
    void SetUp() override
    {
        auto& registry = engine::TypeRegistry::Global();
        registry.Register<Reward>("RemoteConfigTests.Reward", "PinfrayTests");
        registry.Register<BigReward, Reward>("RemoteConfigTests.BigReward", "PinfrayTests");
    }

    engine::LogCapture log;
    CustomTuningConfig config;
};

TEST_F(RemoteConfigTest, SetsEveryFieldCarryingTheKeyWhenTheTextParses)
{
    EXPECT_TRUE(config.SetJsonToConfig("is_ads_reload", " True"));
    // Parentheses mark a negative number, so "(2.5)" is stored as -2.5.
    EXPECT_TRUE(config.SetJsonToConfig("timeout", "(2.5)"));
    EXPECT_TRUE(config.SetJsonToConfig("logic", "Random"));
    EXPECT_TRUE(config.SetJsonToConfig("levels", "[]"));
    EXPECT_TRUE(config.SetJsonToConfig("spins", "+4"));
    EXPECT_TRUE(config.SetJsonToConfig("extra", "9"));
    EXPECT_TRUE(config.m_adsReload);
    EXPECT_EQ(config.m_timeout, -2.5f);
    EXPECT_EQ(config.m_logic, WeaponLogic::Random);
    EXPECT_TRUE(config.m_levels.empty());
    EXPECT_EQ(config.m_spinsA, 4);
    EXPECT_EQ(config.m_spinsB, 4);
    EXPECT_EQ(config.m_extra, 9);
}

TEST_F(RemoteConfigTest, FieldsKeepTheirValueWhenTheTextDoesNotParseOrFit)
{
    EXPECT_FALSE(config.SetJsonToConfig("timeout", "fast"));
    EXPECT_FALSE(config.SetJsonToConfig("m_timeout", "1.0")) << "fields are found by remote key, not by name";
    // JSON null parses but does not fit a vector. In the same way "true" below parses as a bool
    // but does not fit the int member, while "60" is no bool at all. The first two match the two
    // warnings expected at the end; text that fails to parse and an unknown key add none.
    EXPECT_FALSE(config.SetJsonToConfig("levels", "null")) << "a list cannot be none";
    EXPECT_FALSE(config.SetJsonToConfig("free_spin", "60"));
    EXPECT_FALSE(config.SetJsonToConfig("free_spin", "true"));
    EXPECT_EQ(config.m_timeout, 5.0f);
    EXPECT_THAT(config.m_levels, ElementsAre(1, 2));
    EXPECT_EQ(config.m_freeSpinSeconds, 30);
    EXPECT_EQ(log.Messages(Level::Warning).size(), 2u) << "a value of the wrong kind is worth a warning";
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

TEST_F(RemoteConfigTest, RemoteTextDoesNotChooseWhichTypesAreCreated)
{
    ASSERT_TRUE(config.SetJsonToConfig("offers", R"([{"Reward": {"$type": "RemoteConfigTests.BigReward, PinfrayTests", "Coins": 50}}])"));
    ASSERT_EQ(config.m_offers.size(), 1u);
    ASSERT_NE(config.m_offers[0].reward, nullptr);
    const Reward& reward = *config.m_offers[0].reward;
    EXPECT_EQ(reward.coins, 50);
    // The reference matters: typeid applied to a reference of a polymorphic type gives the runtime
    // type. The result is a plain Reward although the text named BigReward, and Coins was still
    // read as 50.
    EXPECT_EQ(typeid(reward), typeid(Reward));
}

TEST_F(RemoteConfigTest, ConfigJsonListsEachKeyOnceWithItsCurrentValue)
{
    config.m_levels = {3};
    // Values are written from the members, not from the kind of their key: the enum appears as its
    // number, 1 for Fixed, and free_spin as 30 although its key is a bool. The shared key "spins"
    // is listed once and logged as an error.
    EXPECT_EQ(config.GetConfigJson(),
        "is_ads_reload - false \n"
        "timeout - 5.0 \n"
        "logic - 1 \n"
        "levels - [3] \n"
        "offers - [] \n"
        "free_spin - 30 \n"
        "spins - 0 \n"
        "extra - 0 \n");
    EXPECT_TRUE(log.Contains(Level::Error, "The remote key 'spins' is carried by more than one field of RemoteConfigTests.CustomTuningConfig"));
}

} // namespace
