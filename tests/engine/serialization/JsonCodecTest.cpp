/*
 * Shows how a type outside the engine joins the JSON system by specialising `JsonCodec`. Once the
 * specialisation exists, the type works as a plain member and as a vector element, and errors
 * inside it still carry the full path.
 */
#include "engine/serialization/JsonRecord.h"

#include <gtest/gtest.h>

using engine::JsonRecord;
using nlohmann::ordered_json;

namespace {

// Stands in for a value type owned by another layer, which brings its own codec.
template <class T>
struct Watched {
    T value{};
    int changes = 0;
};

} // namespace

template <class T>
struct engine::JsonCodec<Watched<T>> {
    static void Write(const Watched<T>& watched, ordered_json& out)
    {
        // Starts from an empty object, whose members keep the order they are added in; this fixes
        // the order in the text.
        out = ordered_json::object();
        JsonCodec<T>::Write(watched.value, out["Value"]);
        out["HasValue"] = true;
    }
    static bool Read(const ordered_json& in, Watched<T>& watched, JsonReadContext& context)
    {
        if (!in.is_object()) return context.FailExpected("an object", in);
        // Reads into a copy, so a failure leaves both the value and the count of changes
        // untouched.
        T value = watched.value;
        if (!context.ReadMember(in, "Value", value)) return false;
        watched.value = value;
        ++watched.changes;
        return true;
    }
};

namespace {

struct Wallet {
    Watched<int> coins;
    std::vector<Watched<float>> rates;

    static const engine::FieldTable<Wallet>& Fields()
    {
        static const auto table = engine::FieldTable<Wallet>{}.Add("Coins", &Wallet::coins).Add("Rates", &Wallet::rates);
        return table;
    }
};

TEST(JsonCodecTest, OtherLayersAddCodecsWithoutTouchingTheEngine)
{
    Wallet wallet;
    wallet.coins.value = 12;
    wallet.rates.push_back({0.5f, 0});
    EXPECT_EQ(JsonRecord::ToText(wallet), R"({
  "Coins": {
    "Value": 12,
    "HasValue": true
  },
  "Rates": [
    {
      "Value": 0.5,
      "HasValue": true
    }
  ]
})");

    Wallet loaded;
    std::string error;
    // `HasValue` is written but not read back: the text says false and the 7 is loaded all the
    // same.
    ASSERT_TRUE(JsonRecord::FromText(R"({ "Coins": { "Value": 7, "HasValue": false } })", loaded, error)) << error;
    EXPECT_EQ(loaded.coins.value, 7);
    EXPECT_EQ(loaded.coins.changes, 1);

    EXPECT_FALSE(JsonRecord::FromText(R"({ "Rates": [ { "Value": 1 }, { "Value": [] } ] })", loaded, error));
    // The path joins the record's field, the index of the second element and the codec's own
    // member.
    EXPECT_EQ(error, "JSON value at '/Rates/1/Value': expected a number, found an array");
}

} // namespace
