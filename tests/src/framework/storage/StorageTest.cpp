/*
 * Tests saving and loading records as JSON text in a key-value store, with the store kept in
 * memory. Save writes the owner's record under a key. Load reads it back and hands the owner a new
 * record, or leaves the old one and keeps the unreadable text under a backup key. The fixture
 * registers the shape and record types and binds the store before it resolves the storage from the
 * container. Most cases compare the stored text, the owner's record and the log together, since a
 * failure has to show in each of them.
 */
#include "framework/storage/CustomConverter.h"
#include "framework/storage/RecordBackup.h"
#include "framework/storage/Storage.h"

#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Orvex::Storage;
using engine::Log::Level;
using ::testing::HasSubstr;

namespace StorageTests {

// Carries no fields, so a stored shape can be rebuilt only when the text names its concrete type.
// The virtual destructor also lets the tests tell shapes apart with dynamic_cast.
class IShape {
public:
    virtual ~IShape() = default;
};

class Circle : public IShape {
public:
    double radius = 1.0;

    static const engine::FieldTable<Circle>& Fields()
    {
        static const auto table = engine::FieldTable<Circle>{}.Add("Radius", &Circle::radius);
        return table;
    }
};

class Square : public IShape {
public:
    int side = 2;

    static const engine::FieldTable<Square>& Fields()
    {
        static const auto table = engine::FieldTable<Square>{}.Add("Side", &Square::side);
        return table;
    }
};

// Never registered.
class Blob : public IShape {};

// Holds both cases of type naming: shapes are declared by their interface and need a "$type" in
// the text, while frame is declared as Circle and needs none when it holds a Circle.
class Drawing : public Record {
public:
    std::optional<std::string> title = "untitled";
    double scale = 1.0;
    std::vector<std::shared_ptr<IShape>> shapes;
    std::shared_ptr<Circle> frame;

    static const engine::FieldTable<Drawing>& Fields()
    {
        // The order of the entries is the order of the members in the saved text, which one test
        // compares character by character.
        static const auto table = engine::FieldTable<Drawing>{}
                                      .Add("Title", &Drawing::title)
                                      .Add("Scale", &Drawing::scale)
                                      .Add("Shapes", &Drawing::shapes)
                                      .Add("Frame", &Drawing::frame);
        return table;
    }
};

// The smallest owner: holds a record and counts how often it was replaced.
class Owner : public IPersistence {
public:
    // The flag is fixed at false and its setter drops the value, so no test here depends on it.
    bool JustCreate() const override { return false; }
    void SetJustCreate(bool) override {}
    std::shared_ptr<Record> Persistence() const override { return record; }
    void SetPersistence(std::shared_ptr<Record> value) override
    {
        record = std::move(value);
        // Lets a test see that a load handed over a record exactly once.
        ++replaced;
    }
    // The cast is unchecked: the record must be present and must be a Drawing. The "no record"
    // case therefore resets the pointer itself and does not go through here.
    Drawing& Data() { return static_cast<Drawing&>(*record); }

    std::shared_ptr<Record> record = std::make_shared<Drawing>();
    int replaced = 0;
};

} // namespace StorageTests

namespace {

using namespace StorageTests;

// Turns an observable answer into a plain bool. The answer has to arrive during Subscribe, because
// the callback writes to a local variable. If nothing arrives, the expectation fails and false is
// returned; if several values arrive, the last one counts.
bool First(const engine::Observable<bool>& answer)
{
    std::optional<bool> value;
    answer.Subscribe([&](const bool& sent) { value = sent; });
    EXPECT_TRUE(value.has_value()) << "the storage answers at once";
    return value.value_or(false);
}

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& registry = engine::TypeRegistry::Global();
        registry.Register<Circle, IShape>("StorageTests.Circle", "PinfrayTests");
        registry.Register<Square, IShape>("StorageTests.Square", "PinfrayTests");
        registry.Register<Drawing, Record>("StorageTests.Drawing", "PinfrayTests");
        // Both bindings have to be in place before Resolve. The store is bound by pointer, so the
        // tests can read and change the very texts the storage works on.
        container.Bind<engine::IKeyValueStore>().FromInstance(&store);
        container.Bind<IStorage>().To<Storage>().AsSingle();
        storage = container.Resolve<IStorage>();
    }

    engine::LogCapture log;
    // Declared before the container that holds its address, so it is destroyed after it.
    engine::MemoryKeyValueStore store;
    engine::DiContainer container;
    IStorage* storage = nullptr;
    Owner owner;
};

// A value of another kind is something stored: a load then fails and keeps it aside, where
// "nothing stored" would have defaults saved over it.
TEST_F(StorageTest, HasPropertyForAnythingButNothingOrTheEmptyText)
{
    store.SetString("empty", "");
    store.SetInt("number", 3);
    store.SetString("text", "{}");
    EXPECT_FALSE(First(storage->HasProperty("never")));
    EXPECT_FALSE(First(storage->HasProperty("empty")));
    EXPECT_TRUE(First(storage->HasProperty("number")));
    EXPECT_TRUE(First(storage->HasProperty("text")));
}

TEST_F(StorageTest, WritesIndentedTextWithTypeNamesOnlyWhereTheRuntimeTypeDiffers)
{
    // A member without a value is left out of the text. It does not survive the round trip as
    // empty: the reader finds no Title and keeps its own default.
    owner.Data().title.reset();
    owner.Data().shapes = {std::make_shared<Circle>(), std::make_shared<Square>()};
    owner.Data().frame = std::make_shared<Circle>();
    ASSERT_TRUE(storage->Save(owner, "drawing"));
    EXPECT_EQ(store.GetString("drawing"), R"({
  "Scale": 1.0,
  "Shapes": [
    {
      "$type": "StorageTests.Circle, PinfrayTests",
      "Radius": 1.0
    },
    {
      "$type": "StorageTests.Square, PinfrayTests",
      "Side": 2
    }
  ],
  "Frame": {
    "Radius": 1.0
  }
})");

    // A second owner starts from defaults, so shapes found in it can only have come from the text.
    Owner reader;
    ASSERT_TRUE(First(storage->Load(reader, "drawing")));
    EXPECT_EQ(reader.replaced, 1);
    EXPECT_EQ(reader.Data().title, "untitled") << "a member left out keeps its default";
    ASSERT_EQ(reader.Data().shapes.size(), 2u);
    EXPECT_NE(dynamic_cast<Circle*>(reader.Data().shapes[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<Square*>(reader.Data().shapes[1].get()), nullptr);
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

TEST_F(StorageTest, SavingAgainReplacesTheText)
{
    owner.Data().scale = 2.0;
    storage->Save(owner, "drawing");
    owner.Data().scale = 3.0;
    storage->Save(owner, "drawing");
    EXPECT_THAT(store.GetString("drawing"), HasSubstr("\"Scale\": 3.0"));
    // Ordinary saves leave no backup behind; the only key is the record's own.
    EXPECT_EQ(store.Keys().size(), 1u);
}

TEST_F(StorageTest, UnreadableTextIsLoggedKeptAsideAndLeavesTheRecord)
{
    // The nesting case counts the outer object as well: one brace and 100,000 brackets give the
    // 100,001 levels in the message. The case with five million characters holds a raw escape
    // character and serves the last two checks, that the message stays short and carries no such
    // character.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"{\"Scale\": ", "malformed JSON"},
        {"{\"Shapes\": " + std::string(100'000, '['), "JSON nested 100001 levels deep; at most 512 are read"},
        {"\"\x1b[2J" + std::string(5'000'000, 'x'), "malformed JSON"},
        {"[1, 2]", "expected an object"},
        {R"({"Scale": "big"})", "'/Scale': expected a number"},
        {R"({"Shapes": [{"$type": "Nowhere.Shape, Gone"}]})", "'/Shapes/0/$type': type 'Nowhere.Shape, Gone' is not registered"},
    };
    for (const auto& badCase : cases) {
        SCOPED_TRACE(badCase.text.substr(0, 40));
        // The log is emptied so that exactly one error can be expected for each case, and the old
        // backup is removed so that the text found later was put there by this load.
        log.Clear();
        store.DeleteKey(RecordBackup::KeyFor("drawing"));
        store.SetString("drawing", badCase.text);
        // Comparing the pointers afterwards shows that the owner still holds the same record
        // object, not an equal copy.
        const auto before = owner.record;

        EXPECT_FALSE(First(storage->Load(owner, "drawing")));
        EXPECT_EQ(owner.record, before);
        EXPECT_EQ(store.GetString("drawing.corrupt"), badCase.text);
        ASSERT_EQ(log.Messages(Level::Error).size(), 1u);
        const std::string message = log.Messages(Level::Error)[0];
        EXPECT_THAT(message, HasSubstr("Error on load StorageTests.Owner by key 'drawing': "));
        EXPECT_THAT(message, HasSubstr(badCase.error));
        EXPECT_THAT(message, HasSubstr("\r\nThe stored text is kept under 'drawing.corrupt'."));
        EXPECT_LT(message.size(), 600u) << "the stored text is not quoted whole";
        EXPECT_EQ(message.find('\x1b'), std::string::npos);
    }
}

TEST_F(StorageTest, BackupsKeepTheNewestTextAndNeverOverwriteAnOlderOne)
{
    // The plain backup key holds the newest text, and older ones move to numbered keys. Keeping
    // "second" moves "first" to k.corrupt.1, and keeping "third" moves "second" to k.corrupt.2, so
    // a higher number means a later text. Repeating "first" adds nothing, which leaves three keys.
    EXPECT_EQ(RecordBackup::Keep(store, "k", "first"), "k.corrupt");
    EXPECT_EQ(RecordBackup::Keep(store, "k", "first"), "k.corrupt") << "the same text is kept once";
    EXPECT_EQ(RecordBackup::Keep(store, "k", "second"), "k.corrupt");
    EXPECT_EQ(RecordBackup::Keep(store, "k", "third"), "k.corrupt");
    EXPECT_EQ(store.GetString("k.corrupt"), "third");
    EXPECT_EQ(store.GetString("k.corrupt.1"), "first");
    EXPECT_EQ(store.GetString("k.corrupt.2"), "second");
    EXPECT_EQ(store.Keys().size(), 3u);
}

TEST_F(StorageTest, ASaveThatCannotBeWrittenReportsFailureAndKeepsTheStoredText)
{
    store.SetString("drawing", "earlier");
    // The unregistered shape follows a valid one, so the error must give the position of the
    // element that failed, /Shapes/1, and not just the list.
    const struct {
        const char* name;
        std::function<void(Owner&)> spoil;
        const char* error;
    } cases[] = {
        {"unregistered shape", [](Owner& o) { o.Data().shapes = {std::make_shared<Circle>(), std::make_shared<Blob>()}; }, "the value at '/Shapes/1' cannot be written"},
        {"empty shape", [](Owner& o) { o.Data().shapes = {nullptr}; }, "the value at '/Shapes/0' cannot be written"},
        {"number that is not finite", [](Owner& o) { o.Data().scale = std::numeric_limits<double>::quiet_NaN(); }, "the value at '/Scale' cannot be written"},
        {"no record", [](Owner& o) { o.record.reset(); }, "there is no record"},
    };
    for (const auto& badCase : cases) {
        SCOPED_TRACE(badCase.name);
        // Each case spoils an owner of its own, so one fault cannot carry over into the next.
        Owner spoilt;
        badCase.spoil(spoilt);
        log.Clear();
        EXPECT_FALSE(storage->Save(spoilt, "drawing"));
        // Nothing may reach the store until the whole record has been written out; otherwise the
        // earlier text would be lost to a save that fails halfway.
        EXPECT_EQ(store.GetString("drawing"), "earlier");
        EXPECT_TRUE(log.Contains(Level::Error, std::string("Error on save StorageTests.Owner by key 'drawing': ") + badCase.error));
    }
}

TEST_F(StorageTest, CustomConverterHandsOutTheContainersObjects)
{
    Square bound;
    container.Bind<Square>().FromInstance(&bound);
    const CustomConverter<IShape> converter(container);
    EXPECT_EQ(converter.Create<Square>(), &bound);
    // Circle is in the type registry but has no binding in the container, and Create gives null.
    // The container alone decides what is handed out.
    EXPECT_EQ(converter.Create<Circle>(), nullptr);
}

} // namespace
