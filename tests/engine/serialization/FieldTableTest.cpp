/*
 * Checks the tables that tie a name to a member of a record. A table can be asked for one field by
 * name, to get or set it as JSON, or can read a whole object at once; the type registry leads from
 * an object's runtime type or a stored type name to its table. The tests share the record types
 * from the included header and add small local ones for single cases.
 */
#include "TestRecords.h"

#include "engine/log/LogCapture.h"
#include "engine/serialization/FieldTable.h"
#include "engine/serialization/TypeRegistry.h"

#include <gtest/gtest.h>

using engine::Log::Level;
using nlohmann::ordered_json;
using namespace records;

namespace {

std::vector<std::string> NamesOf(const engine::FieldList& fields)
{
    std::vector<std::string> names;
    for (const auto& field : fields.All()) names.push_back(field->Name());
    return names;
}

// Has a vector member with contents of its own, so a set that fails halfway through the array can
// be told from one that was never applied.
struct Loadout {
    std::vector<int> slots{1, 2};

    static const engine::FieldTable<Loadout>& Fields()
    {
        // Built on the first call and shared by later ones, so pointers to its fields stay valid
        // after the call returns.
        static const auto table = engine::FieldTable<Loadout>{}.Add("Slots", &Loadout::slots);
        return table;
    }
};

TEST(FieldTableTest, DerivedTableStartsWithTheBaseFields)
{
    // The base type's three fields come first and `Amount`, which is its own, last. This order is
    // also the order in the written text.
    EXPECT_EQ(NamesOf(CoinsItem::Fields()), (std::vector<std::string>{"Id", "Value", "FailsCount", "Amount"}));
    EXPECT_TRUE(CoinsItem::Fields().Find("FailsCount")->IsWriteOnly());
    EXPECT_FALSE(CoinsItem::Fields().Find("Amount")->IsWriteOnly());
    EXPECT_EQ(CoinsItem::Fields().Find("Missing"), nullptr);
}

TEST(FieldTableTest, FieldsAreReadAndSetByName)
{
    SimpleItem item;
    item.value = 10;
    const engine::Field* value = SimpleItem::Fields().Find("Value");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->Get(&item), 10);

    std::string error;
    ASSERT_TRUE(value->Set(&item, 42, error)) << error;
    EXPECT_EQ(item.value, 42);

    engine::LogCapture log;
    // A failed set reports twice, through `error` and in the log, and leaves the item at 42.
    EXPECT_FALSE(value->Set(&item, "many", error));
    EXPECT_EQ(error, "JSON value at '/Value': expected an integer, found \"many\"");
    EXPECT_TRUE(log.Contains(Level::Error, error));
    EXPECT_EQ(item.value, 42);

    // Write-only means the member goes out to JSON but is not taken back in, so even a valid
    // integer is refused.
    EXPECT_FALSE(SimpleItem::Fields().Find("FailsCount")->Set(&item, 3, error));
    EXPECT_EQ(error, "field 'FailsCount' is write-only");
    EXPECT_EQ(item.failsCount, 0);
}

TEST(FieldTableTest, FailedSetLeavesTheWholeMemberUnchanged)
{
    Loadout loadout;
    std::string error;
    // 7 and 8 are valid and only the third element fails, yet neither of them may reach the
    // member.
    EXPECT_FALSE(Loadout::Fields().Find("Slots")->Set(&loadout, ordered_json::parse(R"([7, 8, "x"])"), error));
    EXPECT_NE(error.find("'/Slots/2'"), std::string::npos) << error;
    EXPECT_EQ(loadout.slots, (std::vector<int>{1, 2}));
}

// Stored text follows the declared order, but text written by hand need not; both ways of
// reading find every member wherever it sits.
TEST(FieldTableTest, MembersAreFoundInAnyOrder)
{
    const char* texts[] = {
        R"({"Id": 1, "Value": 2, "FailsCount": 9, "Amount": 3.5})",
        R"({"Amount": 3.5, "Value": 2, "Id": 1})",
        R"({"Extra": 0, "Value": 2, "Other": [], "Amount": 3.5, "Id": 1})",
        R"({"Id": 1, "Amount": 3.5, "Value": 2})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const ordered_json json = ordered_json::parse(text);
        // Runs both ways of reading on a new item each time, so they are held to the same results.
        for (const bool fresh : {false, true}) {
            CoinsItem item;
            engine::JsonReadContext context;
            const auto& fields = CoinsItem::Fields();
            ASSERT_TRUE(fresh ? fields.ReadNew(&item, json, context) : fields.Read(&item, json, context));
            EXPECT_EQ(item.id, 1);
            EXPECT_EQ(item.value, 2);
            EXPECT_EQ(item.amount, 3.5f);
            // The first text does hold a 9 for this member; it is skipped without failing the
            // read.
            EXPECT_EQ(item.failsCount, 0);
        }
    }
}

// What remote config and the debug console do: reach a field of an object known only by its base.
TEST(FieldTableTest, RegisteredTypeGivesFieldAccessFromABasePointer)
{
    records::Register();
    std::shared_ptr<IItem> item = MakeCoins(1, 5, 0.5f);
    // `typeid` on the dereferenced pointer gives the runtime type, here `CoinsItem`, and not the
    // interface.
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(typeid(*item));
    ASSERT_TRUE(type);
    // Casting to `void*` with `dynamic_cast` yields the address of the whole object. Fields work
    // on an untyped pointer, so the address of a base part could make them touch the wrong memory.
    void* object = dynamic_cast<void*>(item.get());

    std::string error;
    ASSERT_TRUE(type->fields->Find("Value")->Set(object, 99, error)) << error;
    // The integer 2 is accepted for a float member.
    ASSERT_TRUE(type->fields->Find("Amount")->Set(object, 2, error)) << error;
    const auto& coins = static_cast<const CoinsItem&>(*item);
    EXPECT_EQ(coins.value, 99);
    EXPECT_EQ(coins.amount, 2.0f);
    EXPECT_EQ(type->fields->Find("Id")->Get(object), 1);

    const engine::TypeInfo* gem = engine::TypeRegistry::Global().Find("Tests.Records.GemItem, Tests");
    ASSERT_TRUE(gem);
    // `GemItem` adds no field, so its names equal those of `SimpleItem`.
    EXPECT_EQ(NamesOf(*gem->fields), NamesOf(SimpleItem::Fields()));
}

TEST(FieldTableTest, DuplicateNameIsLoggedAndIgnored)
{
    struct Twice {
        int a = 0;
        int b = 0;
    };
    engine::LogCapture log;
    const auto table = engine::FieldTable<Twice>{}.Add("A", &Twice::a).Add("A", &Twice::b);
    EXPECT_EQ(table.All().size(), 1u);
    EXPECT_TRUE(log.Contains(Level::Error, "Field 'A' is declared twice"));
}

} // namespace
