/*
 * Tests the debug console from two sides: inspecting and editing the fields of a live behaviour,
 * and showing, setting and running options that a container supplies. Silhouettes describes its
 * members in a FieldTable, whose entries decide what the console shows or lets through. Tuning
 * builds its options from lambdas over its own members, so edits made through the console land
 * directly in the object. Shown values are held by the console and read again after an edit or
 * when the container raises PropertyChanged with the option's name.
 */
#include "engine/debug/DebugConsole.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "engine/serialization/FieldTable.h"
#include "engine/serialization/TypeRegistry.h"

#include <gtest/gtest.h>

using engine::Log::Level;
using nlohmann::ordered_json;

namespace {

class Silhouettes : public engine::Behaviour {
public:
    float extent = 2.5f;
    int count = 3;
    int saves = 0;

    static const engine::FieldTable<Silhouettes>& Fields()
    {
        // Built on the first call and shared by all instances, since it stores member pointers,
        // not objects.
        static const auto table = engine::FieldTable<Silhouettes>{}
                                      .Add("m_commonExtent", &Silhouettes::extent, engine::ReadOnlyAttribute{})
                                      .Add("m_count", &Silhouettes::count)
                                      .WriteOnly("m_saves", &Silhouettes::saves);
        return table;
    }
};

class DebugConsoleInspectorTest : public ::testing::Test {
protected:
    // The registry is global, so registering once per suite is enough; it happens before the first
    // fixture builds an engine.
    static void SetUpTestSuite() { engine::TypeRegistry::Global().Register<Silhouettes>("Tests.Silhouettes", "Tests"); }

    engine::LogCapture log;
    engine::Engine engine;
    engine::DebugConsole& console = engine.Extension<engine::DebugConsole>();
    Silhouettes* silhouettes = engine::SceneObject::Create("Silhouettes")->AddComponent<Silhouettes>();
};

TEST_F(DebugConsoleInspectorTest, ShowsReadOnlyFieldsWithoutLettingThemBeEdited)
{
    const auto fields = console.Inspect(static_cast<const engine::Behaviour&>(*silhouettes));
    ASSERT_EQ(fields.size(), 2u) << "write-only fields are not shown";
    EXPECT_EQ(fields[0].name, "m_commonExtent");
    // 2.5 has an exact float form, so comparing it with a double needs no tolerance.
    EXPECT_EQ(fields[0].value, 2.5);
    EXPECT_FALSE(fields[0].editable);
    EXPECT_EQ(fields[1].name, "m_count");
    EXPECT_TRUE(fields[1].editable);

    EXPECT_FALSE(console.SetField(*silhouettes, "m_commonExtent", 9.0));
    EXPECT_EQ(silhouettes->extent, 2.5f);
    EXPECT_TRUE(log.Contains(Level::Error, "field 'm_commonExtent' is read-only"));
    EXPECT_TRUE(console.SetField(*silhouettes, "m_count", 7));
    EXPECT_EQ(silhouettes->count, 7);
    EXPECT_FALSE(console.SetField(*silhouettes, "m_missing", 1));
    EXPECT_TRUE(log.Contains(Level::Error, "has no field 'm_missing'"));
}

TEST_F(DebugConsoleInspectorTest, AReadOnlyFieldIsStillAuthoredAndStored)
{
    const engine::Field* extent = Silhouettes::Fields().Find("m_commonExtent");
    engine::JsonReadContext context;
    // Read-only holds for console edits; reading from JSON still writes the member.
    ASSERT_TRUE(Silhouettes::Fields().Read(silhouettes, ordered_json{{"m_commonExtent", 4.0}}, context)) << context.Error();
    EXPECT_EQ(silhouettes->extent, 4.0f);
    EXPECT_EQ(extent->Get(silhouettes), 4.0);
}

} // namespace

namespace {

using engine::DebugConsole;
using Option = DebugConsole::Option;

// A container with one of each kind of option over plain values, whose displayed total it
// reports by name when told to.
class Tuning : public engine::INotifyPropertyChanged {
public:
    bool slowMotion = false;
    int rounds = 3;
    int arena = 0;
    int presses = 0;

    engine::Event<const std::string&>& PropertyChanged() override { return changed; }

    // The lambdas keep this, so the object must stay alive and in place for as long as its options
    // are used.
    std::vector<Option> Options()
    {
        return {
            Option::Toggle("Fight", "SlowMotion", [this] { return slowMotion; }, [this](bool on) { slowMotion = on; }),
            Option::Number("Fight", "Rounds", [this] { return rounds; }, [this](int value) { rounds = value; }),
            Option::Choice("Arena", "Arena", {"forest", "roof"}, [this] { return arena; }, [this](int value) { arena = value; }),
            Option::Value({}, "Total", [this] { return std::to_string(rounds * 10); }),
            Option::Button("Fight", "Press", [this] { ++presses; }),
        };
    }

    engine::Event<const std::string&> changed;
};

class DebugConsoleOptionsTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    engine::Engine engine;
    DebugConsole& console = engine.Extension<DebugConsole>();
    Tuning tuning;
};

TEST_F(DebugConsoleOptionsTest, AContainerIsSplitIntoPagesByCategoryWithTheDefaultPageForTheRest)
{
    const std::uint64_t id = console.AddOptions(tuning.Options(), &tuning);
    std::vector<std::string> categories;
    for (const auto& page : console.Pages()) {
        EXPECT_EQ(page.id, id);
        categories.push_back(page.category + ":" + std::to_string(page.options.size()));
    }
    // Pages come in the order their category first appears. Total has an empty category and so
    // lands on Default.
    EXPECT_EQ(categories, (std::vector<std::string>{"Fight:3", "Arena:1", "Default:1"}));
    EXPECT_EQ(console.Shown("Default", "Total"), "30");
    EXPECT_EQ(console.Shown({}, "Total"), "30") << "no category names the default page";
    EXPECT_EQ(console.Shown("Fight", "Rounds"), 3);
    EXPECT_FALSE(console.Shown("Fight", "Press")) << "a button shows nothing";
    EXPECT_TRUE(console.Run("Fight", "Press"));
    EXPECT_FALSE(console.Run("Fight", "Rounds")) << "only buttons are pressed";
    EXPECT_EQ(tuning.presses, 1);

    // One id covers the three pages, so a single call removes them together.
    console.RemovePage(id);
    EXPECT_TRUE(console.Pages().empty());
}

TEST_F(DebugConsoleOptionsTest, EditsAreCheckedAgainstTheOptionsKind)
{
    // No container is passed, so nothing reports changes: Total still shows 30 in its row below
    // although rounds is 7 by then.
    console.AddOptions(tuning.Options());
    struct Case {
        const char* category;
        const char* option;
        ordered_json value;
        bool taken;
        // What the console shows after the edit, or null where that is not checked. Rows share one
        // container, so a refused edit shows the value left by an earlier row.
        ordered_json shown;
    };
    const Case cases[] = {
        {"Fight", "SlowMotion", true, true, true},
        {"Fight", "SlowMotion", 1, false, true},
        {"Fight", "Rounds", 7, true, 7},
        {"Fight", "Rounds", 2.5, false, 7},
        {"Fight", "Rounds", "9", false, 7},
        {"Fight", "Rounds", 5000000000LL, false, 7},
        {"Arena", "Arena", 1, true, 1},
        {"Arena", "Arena", "forest", true, 0},
        {"Arena", "Arena", 2, false, 0},
        {"Arena", "Arena", "moon", false, 0},
        {"Default", "Total", "1", false, "30"},
        {"Fight", "Press", true, false, nullptr},
        {"Fight", "Missing", 1, false, nullptr},
    };
    // 5000000000 does not fit a 32-bit int and must be refused rather than wrapped to 705032704. A
    // choice takes an index or a name: forest stands for 0, while 2 is past the end of the two
    // entries.
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.option) + " " + test.value.dump());
        // Without this an error from an earlier row would still count against an accepted edit.
        log.Clear();
        EXPECT_EQ(console.Set(test.category, test.option, test.value), test.taken);
        EXPECT_EQ(log.Messages(Level::Error).empty(), test.taken);
        if (!test.shown.is_null()) {
            EXPECT_EQ(console.Shown(test.category, test.option), test.shown);
        }
    }
    EXPECT_TRUE(tuning.slowMotion);
    EXPECT_EQ(tuning.rounds, 7);
    EXPECT_EQ(tuning.arena, 0);
}

TEST_F(DebugConsoleOptionsTest, AShownValueChangesOnlyWhenItsContainerNamesIt)
{
    // Both containers offer the same option names; the lookup by name finds the page added first,
    // as the final 40 shows.
    Tuning other;
    console.AddOptions(tuning.Options(), &tuning);
    const std::uint64_t second = console.AddOptions(other.Options(), &other);
    tuning.rounds = 4;
    EXPECT_EQ(console.Shown("Default", "Total"), "30") << "kept until the container says it changed";
    other.changed.Raise("Total");
    EXPECT_EQ(console.Shown("Default", "Total"), "30") << "another container's change";
    tuning.changed.Raise("Rounds");
    EXPECT_EQ(console.Shown("Default", "Total"), "30") << "another property";
    tuning.changed.Raise("Total");
    EXPECT_EQ(console.Shown("Default", "Total"), "40");

    console.RemovePage(second);
    EXPECT_TRUE(other.changed.Empty()) << "a removed page stops listening";
}

} // namespace
