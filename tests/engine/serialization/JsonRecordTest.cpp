/*
 * Checks how whole records are saved to JSON and loaded again: the exact text, the defaults kept
 * for members that are not given, the choice of type for values held by pointer, and the errors. A
 * "$type" member names the runtime type wherever it differs from the declared one, and the loader
 * looks that name up in the registry, so the fixture registers the record types before each test.
 * Loads that fail must name the place in the document and leave the target as it was.
 */
#include "TestRecords.h"

#include "engine/log/LogCapture.h"
#include "engine/serialization/JsonRecord.h"

#include <gtest/gtest.h>

using engine::JsonRecord;
using engine::Log::Level;
using nlohmann::ordered_json;
using namespace records;

namespace {

// The values have gaps and one is negative, so a codec that stored the position of a name would
// fail: `Silver` must be written as 5 and `Gold` as -2.
enum class Rank { Bronze, Silver = 5, Gold = -2 };

struct Settings {
    bool sound = true;
    double volume = 0.5;

    static const engine::FieldTable<Settings>& Fields()
    {
        static const auto table = engine::FieldTable<Settings>{}.Add("Sound", &Settings::sound).Add("Volume", &Settings::volume);
        return table;
    }
};

// One member of every supported kind, with defaults that differ from zero so "kept the default" shows.
struct Profile {
    std::string nick = "player";
    int lives = 3;
    std::uint8_t level = 1;
    std::int64_t gold = 0;
    float ratio = 0.0f;
    Rank rank = Rank::Bronze;
    // An empty optional is left out of the text, which keeps "no score" apart from a score of 0.
    std::optional<int> bestScore;
    std::vector<int> scores;
    std::map<std::string, int> counters;
    Settings settings;
    // Declared by interface, so a loaded object can only be created from the "$type" given with
    // it.
    std::shared_ptr<IItem> equipped;

    static const engine::FieldTable<Profile>& Fields()
    {
        static const auto table = engine::FieldTable<Profile>{}
                                      .Add("Nick", &Profile::nick)
                                      .Add("Lives", &Profile::lives)
                                      .Add("Level", &Profile::level)
                                      .Add("Gold", &Profile::gold)
                                      .Add("Ratio", &Profile::ratio)
                                      .Add("Rank", &Profile::rank)
                                      .Add("BestScore", &Profile::bestScore)
                                      .Add("Scores", &Profile::scores)
                                      .Add("Counters", &Profile::counters)
                                      .Add("Settings", &Profile::settings)
                                      .Add("Equipped", &Profile::equipped);
        return table;
    }
};

class JsonRecordTest : public ::testing::Test {
protected:
    // Runs before every test, so registering the same types again within one run has to be
    // harmless.
    void SetUp() override { records::Register(); }

    static Inventory MakeBag()
    {
        Inventory bag;
        bag.name = "Bag";
        // The second item is of a derived type with one more field, so a save that went by the
        // base type would lose its amount.
        bag.items = {MakeSimple(1, 10), MakeCoins(2, 20, 0.1f)};
        return bag;
    }
};

TEST_F(JsonRecordTest, InterfaceItemsRoundTripAsTheirOwnTypes)
{
    Inventory bag = MakeBag();
    bag.items.push_back(std::make_shared<GemItem>());
    // Gives the write-only member a value other than its default, so the 0 expected after loading
    // proves that it was not read.
    std::static_pointer_cast<SimpleItem>(bag.items[0])->failsCount = 4;

    const ordered_json json = JsonRecord::ToJson(bag);
    // "$type" has to come first in each object, ahead of the fields; the elements are declared by
    // interface, so each one carries it.
    for (const auto& item : json["Items"]) EXPECT_EQ(item.begin().key(), "$type");

    Inventory loaded;
    std::string error;
    ASSERT_TRUE(JsonRecord::FromText(JsonRecord::ToText(bag), loaded, error)) << error;
    ASSERT_EQ(loaded.items.size(), 3u);

    auto simple = std::dynamic_pointer_cast<SimpleItem>(loaded.items[0]);
    ASSERT_TRUE(simple);
    // The cast above would also accept a derived type, so the exact type is compared as well.
    EXPECT_EQ(typeid(*simple), typeid(SimpleItem));
    EXPECT_EQ(simple->id, 1);
    EXPECT_EQ(simple->value, 10);
    EXPECT_EQ(simple->failsCount, 0); // write-only

    auto coins = std::dynamic_pointer_cast<CoinsItem>(loaded.items[1]);
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->id, 2);
    EXPECT_EQ(coins->value, 20);
    EXPECT_EQ(coins->amount, 0.1f);

    EXPECT_EQ(typeid(*loaded.items[2]), typeid(GemItem));
}

// The stored format of players' saves: any change here breaks existing devices.
TEST_F(JsonRecordTest, WritesTheStoredFormatExactly)
{
    Inventory bag = MakeBag();
    // The member is declared as `SimpleItem` and holds exactly that, so the expected text has no
    // "$type" for it.
    bag.favourite = MakeSimple(7, 70);

    // The amount 0.1f must come out as 0.1; widened to a double first, it would be written with a
    // tail of extra digits. `FailsCount` appears because write-only members are still saved.
    EXPECT_EQ(JsonRecord::ToText(bag), R"({
  "Name": "Bag",
  "Items": [
    {
      "$type": "Tests.Records.SimpleItem, Tests",
      "Id": 1,
      "Value": 10,
      "FailsCount": 0
    },
    {
      "$type": "Tests.Records.CoinsItem, Tests",
      "Id": 2,
      "Value": 20,
      "FailsCount": 0,
      "Amount": 0.1
    }
  ],
  "Favourite": {
    "Id": 7,
    "Value": 70,
    "FailsCount": 0
  }
})");

    Profile profile;
    profile.ratio = 2.0f;
    profile.rank = Rank::Silver;
    // The unset `BestScore` and `Equipped` are left out, while the empty list and map are written
    // as [] and {}. A whole float keeps its decimal point, as in 2.0.
    EXPECT_EQ(JsonRecord::ToText(profile), R"({
  "Nick": "player",
  "Lives": 3,
  "Level": 1,
  "Gold": 0,
  "Ratio": 2.0,
  "Rank": 5,
  "Scores": [],
  "Counters": {},
  "Settings": {
    "Sound": true,
    "Volume": 0.5
  }
})");
}

TEST_F(JsonRecordTest, EveryMemberKindRoundTrips)
{
    Profile profile;
    // The quotes inside the name have to be escaped on writing and restored on reading.
    profile.nick = "Ann \"the\" Brave";
    profile.lives = -1;
    profile.level = 255;
    // Far beyond the range of 32 bits, so any narrowing on the way would change it.
    profile.gold = 9'000'000'000'000;
    profile.ratio = 0.3f;
    profile.rank = Rank::Gold;
    // A set optional that holds 0 must come back set; an empty one would not equal 0 in the check
    // below.
    profile.bestScore = 0;
    profile.scores = {3, 1, 2};
    profile.counters = {{"b", 2}, {"a", 1}};
    profile.settings = {false, 0.25};
    profile.equipped = MakeCoins(5, 6, 1.5f);

    Profile loaded;
    std::string error;
    ASSERT_TRUE(JsonRecord::FromText(JsonRecord::ToText(profile), loaded, error)) << error;
    EXPECT_EQ(loaded.nick, profile.nick);
    EXPECT_EQ(loaded.lives, -1);
    EXPECT_EQ(loaded.level, 255);
    EXPECT_EQ(loaded.gold, profile.gold);
    EXPECT_EQ(loaded.ratio, 0.3f);
    EXPECT_EQ(loaded.rank, Rank::Gold);
    EXPECT_EQ(loaded.bestScore, 0);
    EXPECT_EQ(loaded.scores, profile.scores);
    EXPECT_EQ(loaded.counters, profile.counters);
    EXPECT_FALSE(loaded.settings.sound);
    EXPECT_EQ(loaded.settings.volume, 0.25);
    auto coins = std::dynamic_pointer_cast<CoinsItem>(loaded.equipped);
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->amount, 1.5f);
    EXPECT_EQ(JsonRecord::ToJson(profile)["Rank"], -2);
}

TEST_F(JsonRecordTest, NullAbsentAndUnknownMembersLeaveDefaults)
{
    const ordered_json written = JsonRecord::ToJson(Profile{});
    EXPECT_FALSE(written.contains("BestScore"));
    EXPECT_FALSE(written.contains("Equipped"));

    Profile loaded;
    std::string error;
    // Null stands for "not given": `Lives` stays 3 instead of becoming 0. Unknown members are
    // skipped at both levels, and the integer 2 is fine for a float.
    ASSERT_TRUE(JsonRecord::FromText(R"({
        "Lives": null, "BestScore": null, "Equipped": null,
        "Settings": { "Volume": 0.75, "Extra": [1, 2] },
        "Unknown": { "deep": true }, "Ratio": 2
    })", loaded, error)) << error;
    EXPECT_EQ(loaded.nick, "player");
    EXPECT_EQ(loaded.lives, 3);
    EXPECT_FALSE(loaded.bestScore);
    EXPECT_FALSE(loaded.equipped);
    // The nested record was given without `Sound`, so it is read over its defaults and keeps true.
    EXPECT_TRUE(loaded.settings.sound);
    EXPECT_EQ(loaded.settings.volume, 0.75);
    EXPECT_EQ(loaded.ratio, 2.0f);

    SimpleItem item;
    ASSERT_TRUE(JsonRecord::FromText(R"({ "Id": 1, "FailsCount": 9 })", item, error)) << error;
    EXPECT_EQ(item.id, 1);
    EXPECT_EQ(item.failsCount, 0);
}

TEST_F(JsonRecordTest, TypeIsWrittenOnlyWhenTheRuntimeTypeDiffersFromTheDeclaredOne)
{
    Inventory bag;
    bag.favourite = MakeSimple(1, 1);
    EXPECT_FALSE(JsonRecord::ToJson(bag)["Favourite"].contains("$type"));

    // Now the runtime type is `CoinsItem` while the member is still declared as `SimpleItem`, so
    // the name is needed to load it.
    bag.favourite = MakeCoins(1, 1, 2.0f);
    const ordered_json json = JsonRecord::ToJson(bag);
    EXPECT_EQ(json["Favourite"].begin().key(), "$type");
    EXPECT_EQ(json["Favourite"]["$type"], "Tests.Records.CoinsItem, Tests");
    // The outermost record gets no "$type" of its own; its type is known from the object passed to
    // the load.
    EXPECT_FALSE(json.contains("$type"));

    Inventory loaded;
    std::string error;
    ASSERT_TRUE(JsonRecord::FromJson(json, loaded, error)) << error;
    EXPECT_TRUE(std::dynamic_pointer_cast<CoinsItem>(loaded.favourite));

    // Without "$type" the declared type is created.
    ASSERT_TRUE(JsonRecord::FromText(R"({ "Favourite": { "Id": 4 } })", loaded, error)) << error;
    // `loaded` still held the `CoinsItem` of the load before, so this also shows that the object
    // is replaced and not filled in place.
    EXPECT_EQ(typeid(*loaded.favourite), typeid(SimpleItem));
    EXPECT_EQ(loaded.favourite->id, 4);
}

TEST_F(JsonRecordTest, RecordHeldThroughItsBaseSavesAndLoadsByRuntimeType)
{
    std::shared_ptr<IItem> record = MakeCoins(3, 30, 0.5f);
    // Saving goes by the runtime type behind the reference, so all four fields are written
    // although the interface is what is passed.
    const ordered_json json = JsonRecord::ToJson(*record);
    EXPECT_EQ(json, ordered_json::parse(R"({ "Id": 3, "Value": 30, "FailsCount": 0, "Amount": 0.5 })"));

    // The text does not name its type, so the object already in the pointer tells the loader which
    // one to read.
    std::shared_ptr<IItem> loaded = std::make_shared<CoinsItem>();
    std::string error;
    ASSERT_TRUE(JsonRecord::FromJson(json, loaded, error)) << error;
    EXPECT_EQ(std::dynamic_pointer_cast<CoinsItem>(loaded)->amount, 0.5f);

    // Starts empty, so here the type has to come from the name passed in.
    std::shared_ptr<IItem> named;
    ASSERT_TRUE(JsonRecord::FromText(JsonRecord::ToText(*record), "Tests.Records.CoinsItem, Tests", named, error)) << error;
    EXPECT_EQ(std::dynamic_pointer_cast<CoinsItem>(named)->value, 30);

    // Reached through a reference to its base, a record still saves all its fields, but cannot
    // be loaded in place (that would slice it).
    SimpleItem& asBase = *std::static_pointer_cast<CoinsItem>(loaded);
    EXPECT_TRUE(JsonRecord::ToJson(asBase).contains("Amount"));
    // The static type is `SimpleItem` but the object is a `CoinsItem`, and the loader refuses on
    // that mismatch even though the JSON itself is good.
    EXPECT_FALSE(JsonRecord::FromJson(json, asBase, error));
    EXPECT_EQ(asBase.id, 3);
}

TEST_F(JsonRecordTest, ValueOfAnUnregisteredTypeIsLoggedAndWrittenAsNull)
{
    // Derives from a registered type without being registered itself: the base's entry must not be
    // used in its place, as the value would then load as something else.
    class Unlisted : public SimpleItem {};
    Inventory bag;
    bag.items = {std::make_shared<Unlisted>(), MakeSimple(1, 1)};
    bag.favourite = std::make_shared<Unlisted>();

    engine::LogCapture log;
    const ordered_json json = JsonRecord::ToJson(bag);
    // A null element holds its place in the array, so the item after it stays at index 1.
    EXPECT_TRUE(json["Items"][0].is_null());
    EXPECT_EQ(json["Items"][1]["Id"], 1);
    // As a member the value is left out, just like an empty pointer.
    EXPECT_FALSE(json.contains("Favourite"));
    // One entry for the list element and one for the favourite. The text searched for starts
    // inside the quoted type name, so whatever precedes `Unlisted` there does not matter.
    EXPECT_EQ(log.Count(Level::Error, "Unlisted' is not registered, so its value is written as null"), 2);
}

// One load that must fail, with the place and the piece of the message it has to report.
struct BadLoad {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* text;
    const char* pointer; // null when the text does not parse
    const char* message;
};

// Takes registration and `MakeBag` from the ordinary fixture and adds the parameter, so every case
// runs as a test of its own.
class JsonRecordErrorTest : public JsonRecordTest, public ::testing::WithParamInterface<BadLoad> {};

TEST_P(JsonRecordErrorTest, FailsWithThePointerAndChangesNothing)
{
    const BadLoad& bad = GetParam();
    // The target is filled before the load, so a change made before the error was found would show
    // in the text compared at the end.
    Inventory target = MakeBag();
    const std::string before = JsonRecord::ToText(target);

    engine::LogCapture log;
    std::string error;
    EXPECT_FALSE(JsonRecord::FromText(bad.text, target, error));
    EXPECT_NE(error.find(bad.message), std::string::npos) << error;
    // Text that cannot be parsed has no value to point at, so only its message is checked.
    if (bad.pointer) {
        EXPECT_NE(error.find(std::string("at '") + bad.pointer + "'"), std::string::npos) << error;
    }
    // The text returned to the caller and the one in the log must be the same.
    EXPECT_TRUE(log.Contains(Level::Error, error));
    // Compares the saved text, which covers every item and field of the bag at once.
    EXPECT_EQ(JsonRecord::ToText(target), before);
}

// The type errors fail at different steps. `Missing` is not in the registry; `AbstractItem` is,
// but is no `SimpleItem` for the favourite, and in the list it fits the interface yet cannot be
// created. In the first case a good item comes before the bad one, so a load that filled the list
// as it went would be caught. 4294967296 is 2 to the power 32, too large for the `int` behind
// `Id`.
INSTANTIATE_TEST_SUITE_P(Loads, JsonRecordErrorTest,
    ::testing::Values(
        BadLoad{"UnregisteredType", R"({ "Items": [ { "$type": "Tests.Records.SimpleItem, Tests" }, { "$type": "Tests.Records.Missing, Tests" } ] })",
            "/Items/1/$type", "type 'Tests.Records.Missing, Tests' is not registered"},
        BadLoad{"TypeOutsideTheDeclaredOne", R"({ "Favourite": { "$type": "Tests.Records.Inventory, Tests" } })", "/Favourite/$type",
            "does not derive from 'Tests.Records.SimpleItem, Tests'"},
        BadLoad{"SiblingType", R"({ "Favourite": { "$type": "Tests.Records.AbstractItem, Tests" } })", "/Favourite/$type",
            "does not derive from"},
        BadLoad{"AbstractType", R"({ "Items": [ { "$type": "Tests.Records.AbstractItem, Tests" } ] })", "/Items/0/$type",
            "type 'Tests.Records.AbstractItem, Tests' cannot be created"},
        BadLoad{"MissingTypeForAnInterface", R"({ "Items": [ { "Id": 1 } ] })", "/Items/0", "no \"$type\" given and 'records::IItem' cannot be created"},
        BadLoad{"TypeNotAString", R"({ "Items": [ { "$type": 3 } ] })", "/Items/0/$type", "expected a type name, found 3"},
        BadLoad{"WrongKind", R"({ "Name": 5 })", "/Name", "expected a string, found 5"},
        BadLoad{"IntegerFromFraction", R"({ "Items": [ { "$type": "Tests.Records.CoinsItem, Tests", "Id": 1.5 } ] })", "/Items/0/Id",
            "expected an integer, found 1.5"},
        BadLoad{"FloatFromString", R"({ "Items": [ { "$type": "Tests.Records.CoinsItem, Tests", "Amount": "1" } ] })",
            "/Items/0/Amount", "expected a number, found \"1\""},
        BadLoad{"IntegerOutOfRange", R"({ "Favourite": { "Id": 4294967296 } })", "/Favourite/Id", "out of range"},
        BadLoad{"NotAnObject", "[1, 2]", "", "expected an object, found an array"},
        BadLoad{"Malformed", R"({ "Name": "x", )", nullptr, "malformed JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JsonRecordTest, LoadByNameRejectsUnknownAndUnrelatedTypes)
{
    // An existing item is passed in, so the check at the end can tell that neither failed load
    // replaced or cleared it.
    std::shared_ptr<IItem> target = MakeSimple(1, 1);
    std::string error;
    EXPECT_FALSE(JsonRecord::FromText("{}", "Tests.Records.Nope, Tests", target, error));
    EXPECT_NE(error.find("'Tests.Records.Nope, Tests' is not registered"), std::string::npos) << error;
    // This name is registered, so the lookup succeeds and the load fails at the next step: an
    // `Inventory` is no `IItem`.
    EXPECT_FALSE(JsonRecord::FromText("{}", "Tests.Records.Inventory, Tests", target, error));
    EXPECT_NE(error.find("does not derive from"), std::string::npos) << error;
    EXPECT_EQ(std::static_pointer_cast<SimpleItem>(target)->id, 1);
}

} // namespace
