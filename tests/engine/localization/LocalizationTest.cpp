/*
 * Checks how translations are loaded from per-language JSON files, how the active language is
 * picked, and how a missing text falls back to English. The language comes from the key-value
 * store if it names one with a table, then from the device language passed in, then from English.
 * Each test builds Localization objects over the fixture's scratch directory and store, so a
 * choice saved by one object is seen by the next one built on that store. The last test covers
 * reading the device language from the environment.
 */
#include "engine/localization/Localization.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "tests/engine/storage/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

using namespace engine;
using engine::Log::Level;
using engine::testing::ScratchDirectory;
using engine::testing::WriteFile;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables differ on purpose: "only_en" is absent from German, and the German "bye" is a
        // number, so both have to fall back.
        WriteFile(tables / "en.json", R"({"hello": "Hello", "bye": "Bye", "only_en": "English only"})");
        WriteFile(tables / "de.json", R"({"hello": "Hallo", "bye": 3})");
        // Must not show up as a language, since only the JSON files count.
        WriteFile(tables / "notes.txt", "not a table");
    }

    ScratchDirectory tables;
    MemoryKeyValueStore store;
};

TEST_F(LocalizationTest, TranslatesFromTheLanguageThenEnglish)
{
    LogCapture log;
    Localization localization(store, tables.Path(), "de");
    EXPECT_EQ(localization.Languages(), (std::vector<std::string>{"de", "en"}));
    EXPECT_EQ(localization.Language(), "de");

    EXPECT_EQ(localization.Translate("hello"), "Hallo");
    EXPECT_EQ(localization.Translate("only_en"), "English only");
    EXPECT_EQ(localization.Translate("missing"), std::nullopt);
    // A bad entry costs its key only, which then falls back too.
    EXPECT_EQ(localization.Translate("bye"), "Bye");
    EXPECT_TRUE(log.Contains(Level::Error, "de.json at '/bye' is not a text"));
}

TEST_F(LocalizationTest, AnAddedSourceTranslatesAfterReloadWithoutOverridingTheFirst)
{
    ScratchDirectory extra;
    WriteFile(extra / "en.json", R"({"hello": "Hi there", "game": "Pinfray"})");
    Localization localization(store, tables.Path(), "de");

    localization.AddSource(extra.Path());
    // Adding a source does not load it; its texts appear only after Reload.
    EXPECT_EQ(localization.Translate("game"), std::nullopt);
    localization.Reload();

    EXPECT_EQ(localization.Translate("game"), "Pinfray");
    // The extra source has only an English "hello", so the German text is still found first.
    EXPECT_EQ(localization.Translate("hello"), "Hallo");
    EXPECT_EQ(localization.Sources().size(), 2u);
}

TEST_F(LocalizationTest, TheChoiceIsStoredAndWinsOverTheDevice)
{
    // French has no table, so English is used, and this automatic pick is not written to the
    // store.
    EXPECT_EQ(Localization(store, tables.Path(), "fr").Language(), "en");
    EXPECT_FALSE(store.HasKey(Localization::LanguageKey));

    Localization localization(store, tables.Path(), "en");
    ASSERT_TRUE(localization.SetLanguage("de"));
    EXPECT_EQ(localization.Translate("hello"), "Hallo");
    EXPECT_EQ(store.GetString(Localization::LanguageKey), "de");
    // The device says English here, but the stored "de" wins.
    EXPECT_EQ(Localization(store, tables.Path(), "en").Language(), "de");

    LogCapture log;
    EXPECT_FALSE(localization.SetLanguage("fr"));
    EXPECT_TRUE(log.Contains(Level::Error, "Language 'fr' has no translations"));
    // A refused language leaves both the active one and the stored one untouched.
    EXPECT_EQ(localization.Language(), "de");
    EXPECT_EQ(store.GetString(Localization::LanguageKey), "de");

    // Writes the store directly, since SetLanguage would refuse "fr". The next object warns and
    // falls back to the device language.
    store.SetString(Localization::LanguageKey, "fr");
    EXPECT_EQ(Localization(store, tables.Path(), "de").Language(), "de");
    EXPECT_TRUE(log.Contains(Level::Warning, "Stored language 'fr' has no translations"));
}

TEST_F(LocalizationTest, WithoutTablesNothingTranslates)
{
    LogCapture log;
    Localization localization(store, tables / "missing", "de");
    // With no tables at all, even the device's "de" gives way to English.
    EXPECT_EQ(localization.Language(), "en");
    EXPECT_EQ(localization.Translate("hello"), std::nullopt);
    EXPECT_TRUE(log.Contains(Level::Error, "cannot be read"));
}

// Puts the locale variables back as they were.
class LocaleVariables {
public:
    LocaleVariables()
    {
        // Copied into a string, because a later setenv may invalidate the pointer getenv returned.
        // An unset variable stays nullopt, distinct from one set to empty.
        for (std::size_t i = 0; i < Names.size(); ++i)
            if (const char* value = std::getenv(Names[i])) m_saved[i] = value;
    }
    ~LocaleVariables()
    {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            if (m_saved[i]) setenv(Names[i], m_saved[i]->c_str(), 1);
            else unsetenv(Names[i]);
        }
    }

private:
    static constexpr std::array<const char*, 3> Names{"LC_ALL", "LC_MESSAGES", "LANG"};
    std::array<std::optional<std::string>, 3> m_saved;
};

TEST(LocalizationDeviceTest, TheDeviceLanguageComesFromTheLocale)
{
    // Needs a name: an unnamed temporary would be destroyed at once, restoring the variables
    // before the loop changes them.
    const LocaleVariables restore;
    // An empty, "C" or "POSIX" value passes the choice on to the next variable, and English is
    // left when none remains. The region and encoding are cut off, so "ru_RU.UTF-8" gives "ru".
    const struct {
        const char* all;
        const char* lang;
        const char* expected;
    } cases[] = {
        {"ru_RU.UTF-8", "de_DE", "ru"},
        {"", "pt_BR", "pt"},
        {"C", "fr.UTF-8", "fr"},
        {"POSIX", "", "en"},
        {"", "C.UTF-8", "en"},
    };
    for (const auto& locale : cases) {
        SCOPED_TRACE(locale.expected);
        setenv("LC_ALL", locale.all, 1);
        // Cleared so that a value from the machine running the test cannot decide the result.
        unsetenv("LC_MESSAGES");
        setenv("LANG", locale.lang, 1);
        EXPECT_EQ(Localization::DeviceLanguage(), locale.expected);
    }
}

} // namespace
