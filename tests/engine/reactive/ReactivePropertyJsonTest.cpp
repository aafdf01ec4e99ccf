/*
 * Checks how reactive properties inside a record are written to JSON and read back. A property
 * becomes an object with its value and a flag, and reading takes the value alone.
 */
#include "engine/reactive/ReactivePropertyJson.h"
#include "engine/serialization/FieldTable.h"
#include "engine/serialization/JsonRecord.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Progress {
    ReactiveProperty<int> level{0};
    ReactiveProperty<bool> bonus{false};

    static const FieldTable<Progress>& Fields()
    {
        static const auto table = FieldTable<Progress>{}.Add("Level", &Progress::level).Add("Bonus", &Progress::bonus);
        return table;
    }
};

TEST(ReactivePropertyJsonTest, WritesValueAndHasValueAndReadsOnlyTheValue)
{
    Progress progress;
    progress.level.SetValue(4);
    EXPECT_EQ(JsonRecord::ToText(progress), R"({
  "Level": {
    "Value": 4,
    "HasValue": true
  },
  "Bonus": {
    "Value": false,
    "HasValue": true
  }
})");

    Progress loaded;
    std::string error;
    // The false flag does not stop 9 from being loaded, and an object without a value is no error:
    // bonus keeps what it had.
    ASSERT_TRUE(JsonRecord::FromText(R"({"Level": {"Value": 9, "HasValue": false}, "Bonus": {}})", loaded, error)) << error;
    EXPECT_EQ(loaded.level.Value(), 9);
    EXPECT_FALSE(loaded.bonus.Value());

    // A bare number in place of the object fails the read, and the error names the path of the
    // field.
    EXPECT_FALSE(JsonRecord::FromText(R"({"Level": 3})", loaded, error));
    EXPECT_NE(error.find("/Level"), std::string::npos) << error;
}

} // namespace
