/*
 * Runs one set of tests against both the in-memory and the SQLite store, so that the two keep the
 * same contract behind IKeyValueStore. The fixture builds a backend, asks it for an empty store
 * and hands that to each test. The contract covers one value of one kind per key, defaults for a
 * missing key or the wrong kind, deletes that succeed on absent keys, and sorted Keys. Keys and
 * values may hold text of many sorts, SQL and null bytes among it.
 */
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "tests/engine/storage/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

using engine::IKeyValueStore;
using namespace std::string_literals;

struct MemoryBackend {
    std::unique_ptr<IKeyValueStore> Create() { return std::make_unique<engine::MemoryKeyValueStore>(); }
};

struct SqliteBackend {
    // Lives as long as the backend, so the database file stays in place while the store is open.
    engine::testing::ScratchDirectory directory;
    std::unique_ptr<IKeyValueStore> Create() { return engine::SqliteKeyValueStore::Open(directory / "prefs.db"); }
};

template <class Backend>
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failure here skips the test body, so tests may use Store() without a check.
        m_store = m_backend.Create();
        ASSERT_NE(m_store, nullptr);
    }

    IKeyValueStore& Store() { return *m_store; }

private:
    // Declared before m_store because members are destroyed in reverse order: the store closes its
    // file before the backend deletes the directory.
    Backend m_backend;
    std::unique_ptr<IKeyValueStore> m_store;
};

struct BackendNames {
    template <class Backend>
    static std::string GetName(int)
    {
        return std::is_same_v<Backend, MemoryBackend> ? "Memory" : "Sqlite";
    }
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(KeyValueStoreTest, Backends, BackendNames);

// One look-up gives the kind, and the text only when it is a string.
TYPED_TEST(KeyValueStoreTest, ReadStringHandsOverOnlyText)
{
    // The fixture is a dependent base in a typed test, so its members are reached through this->.
    IKeyValueStore& store = this->Store();
    ASSERT_TRUE(store.SetString("name", "Ada"));
    ASSERT_TRUE(store.SetString("empty", ""));
    ASSERT_TRUE(store.SetInt("coins", 5));
    using Kind = IKeyValueStore::ValueKind;
    const struct {
        const char* key;
        Kind kind;
        std::optional<std::string> text;
    } cases[] = {
        {"name", Kind::String, "Ada"},
        {"empty", Kind::String, ""},
        {"coins", Kind::Int, std::nullopt},
        {"missing", Kind::Missing, std::nullopt},
    };
    for (const auto& value : cases) {
        SCOPED_TRACE(value.key);
        // Stays empty unless the callback runs, which tells a stored empty text from no text at
        // all.
        std::optional<std::string> handed;
        EXPECT_EQ(store.ReadString(value.key, [&handed](std::string_view text) { handed = std::string(text); }), value.kind);
        EXPECT_EQ(handed, value.text);
    }
}

TYPED_TEST(KeyValueStoreTest, MissingKeysGiveTheDefaults)
{
    IKeyValueStore& store = this->Store();
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins", 7), 7);
    EXPECT_EQ(store.GetString("coins", "none"), "none");
    EXPECT_TRUE(store.Keys().empty());
}

TYPED_TEST(KeyValueStoreTest, IntsAndStringsAreSeparateKinds)
{
    IKeyValueStore& store = this->Store();
    ASSERT_TRUE(store.SetInt("level", 12));
    ASSERT_TRUE(store.SetString("name", "42"));

    EXPECT_EQ(store.GetInt("level", -1), 12);
    EXPECT_EQ(store.GetString("level", "default"), "default");
    // The text "42" is not converted: reading it as an int gives the default.
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetString("name", "default"), "42");

    // Writing the other kind replaces the value: a key holds one value.
    ASSERT_TRUE(store.SetString("level", "twelve"));
    EXPECT_EQ(store.GetInt("level", -1), -1);
    EXPECT_EQ(store.GetString("level"), "twelve");
    ASSERT_TRUE(store.SetInt("name", 3));
    EXPECT_EQ(store.GetString("name", "default"), "default");
    EXPECT_EQ(store.GetInt("name"), 3);
    // Both keys were rewritten with the other kind, and each is still listed once.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"level", "name"}));
}

TYPED_TEST(KeyValueStoreTest, EmptyStringIsAStoredValue)
{
    IKeyValueStore& store = this->Store();
    ASSERT_TRUE(store.SetString("motto", ""));
    EXPECT_TRUE(store.HasKey("motto"));
    EXPECT_EQ(store.GetString("motto", "default"), "");
    EXPECT_EQ(store.GetInt("motto", 5), 5);
}

TYPED_TEST(KeyValueStoreTest, OverwriteAndDelete)
{
    IKeyValueStore& store = this->Store();
    ASSERT_TRUE(store.SetInt("coins", 1));
    ASSERT_TRUE(store.SetInt("coins", 2));
    ASSERT_TRUE(store.SetString("title", "first"));
    ASSERT_TRUE(store.SetString("title", "second"));
    EXPECT_EQ(store.GetInt("coins"), 2);
    EXPECT_EQ(store.GetString("title"), "second");

    ASSERT_TRUE(store.DeleteKey("coins"));
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins", -1), -1);
    // Deleting an absent key succeeds, so callers need not look first.
    EXPECT_TRUE(store.DeleteKey("coins"));
    EXPECT_TRUE(store.DeleteKey("never-written"));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"title"}));

    ASSERT_TRUE(store.SetInt("coins", 3));
    EXPECT_EQ(store.GetInt("coins"), 3);
    EXPECT_TRUE(store.Save());
}

TYPED_TEST(KeyValueStoreTest, AnyTextWorksAsKeyAndValue)
{
    using Value = std::variant<int, std::string>;
    const std::vector<std::pair<std::string, Value>> entries = {
        {"'; DROP TABLE x; --", "'; DROP TABLE entries; --"},
        {"x'); DELETE FROM entries; --", INT_MIN},
        {"\"double\" and 'single' quotes", "\"\\\n\t"},
        {"SELECT key FROM entries", INT_MAX},
        {"?1 :key @value $x %s {}", "?2"},
        {"", "the empty key"},
        {"a", -1},
        {"a\0b"s, "a\0b"s},
        {"Привет 世界 🎮", "ünïcødé ✓"},
        {std::string(2000, 'k'), std::string(100000, 'v')},
        {"zero", 0},
    };
    IKeyValueStore& store = this->Store();
    // Everything is written before anything is read, so an entry that overwrote or damaged another
    // shows up below.
    for (const auto& [key, value] : entries) {
        if (const int* number = std::get_if<int>(&value)) ASSERT_TRUE(store.SetInt(key, *number));
        else ASSERT_TRUE(store.SetString(key, std::get<std::string>(value)));
    }

    std::vector<std::string> expectedKeys;
    for (const auto& [key, value] : entries) {
        SCOPED_TRACE(key.substr(0, 40));
        EXPECT_TRUE(store.HasKey(key));
        // 99 and "default" are not among the values, so a missed look-up cannot pass as a hit.
        if (const int* number = std::get_if<int>(&value)) EXPECT_EQ(store.GetInt(key, 99), *number);
        else EXPECT_EQ(store.GetString(key, "default"), std::get<std::string>(value));
        expectedKeys.push_back(key);
    }
    // std::string compares as unsigned bytes, so Keys must come back in byte order, also for the
    // non-ASCII key.
    std::sort(expectedKeys.begin(), expectedKeys.end());
    EXPECT_EQ(store.Keys(), expectedKeys);
    EXPECT_FALSE(store.HasKey("x"));
    // A key cut at its null byte would match the stored "a" and be found.
    EXPECT_FALSE(store.HasKey("a\0"s));

    // Still one working table after all of that.
    ASSERT_TRUE(store.DeleteKey("'; DROP TABLE x; --"));
    ASSERT_TRUE(store.SetInt("after", 1));
    EXPECT_EQ(store.GetInt("after"), 1);
    // One entry was removed and one added, so the count is back at 11.
    EXPECT_EQ(store.Keys().size(), entries.size());
}

} // namespace
