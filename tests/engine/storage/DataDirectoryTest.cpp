/*
 * Checks which directory DataDirectory::Resolve picks and creates: an explicit path first, then
 * XDG_DATA_HOME, then HOME, with pinfray or .local/share/pinfray added only for the last two. The
 * tests work in a scratch directory and replace the variables they depend on for their duration.
 * Environment variables belong to the whole process, so these tests must not run beside other
 * threads that read them.
 */
#include "engine/log/LogCapture.h"
#include "engine/storage/DataDirectory.h"
#include "tests/engine/storage/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::LogCapture;
using engine::testing::ScratchDirectory;
using Level = engine::Log::Level;

// Sets or clears an environment variable for the scope and restores the old value after.
class ScopedEnvironment {
public:
    // Copies the old value before the change, since setenv or unsetenv may invalidate the pointer
    // getenv returned. An empty optional clears the variable, which differs from setting it to an
    // empty text.
    ScopedEnvironment(const char* name, std::optional<std::string> value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (m_old) setenv(m_name, m_old->c_str(), 1);
        else unsetenv(m_name);
    }
    // A copy would restore the variable a second time, maybe over a newer value.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Not copied, so the name must outlive the object; string literals do.
    const char* m_name;
    std::optional<std::string> m_old;
};

// Paths are relative to the scratch directory; "" leaves the variable unset.
struct Case {
    const char* name;
    const char* explicitPath;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

const Case Cases[] = {
    {"ExplicitPathWins", "custom/data", "xdg", "home", "custom/data"},
    {"XdgDataHome", "", "xdg", "home", "xdg/pinfray"},
    {"HomeWithoutXdg", "", "", "home", "home/.local/share/pinfray"},
};

std::optional<std::string> InScratch(const ScratchDirectory& scratch, const char* path)
{
    if (*path == '\0') return std::nullopt;
    return (scratch / path).string();
}

TEST(DataDirectoryTest, ResolvesInOrderAndCreatesTheDirectory)
{
    for (const Case& testCase : Cases) {
        SCOPED_TRACE(testCase.name);
        ScratchDirectory scratch;
        // Declared after scratch, so both variables are restored before the directory is deleted.
        ScopedEnvironment xdg("XDG_DATA_HOME", InScratch(scratch, testCase.xdgDataHome));
        ScopedEnvironment home("HOME", InScratch(scratch, testCase.home));
        const std::optional<std::filesystem::path> explicitPath =
            *testCase.explicitPath ? std::optional(scratch / testCase.explicitPath) : std::nullopt;

        const auto resolved = engine::DataDirectory::Resolve(explicitPath);
        ASSERT_TRUE(resolved.has_value());
        EXPECT_EQ(*resolved, scratch / testCase.expected);
        EXPECT_TRUE(std::filesystem::is_directory(*resolved));
    }
}

TEST(DataDirectoryTest, EmptyOrRelativeXdgDataHomeCountsAsUnset)
{
    for (const char* xdgValue : {"", "relative/data"}) {
        SCOPED_TRACE(xdgValue);
        ScratchDirectory scratch;
        // The value is set here rather than cleared, so Resolve itself has to reject it and go on
        // to HOME.
        ScopedEnvironment xdg("XDG_DATA_HOME", std::string(xdgValue));
        ScopedEnvironment home("HOME", scratch.Path().string());
        EXPECT_EQ(engine::DataDirectory::Resolve(), scratch / ".local/share/pinfray");
    }
}

TEST(DataDirectoryTest, FailuresAreLogged)
{
    ScratchDirectory scratch;
    // A plain file cannot have a child directory, so creating file/data fails whatever rights the
    // test runs with.
    engine::testing::WriteFile(scratch / "file", "in the way");
    LogCapture log;
    EXPECT_FALSE(engine::DataDirectory::Resolve(scratch / "file" / "data").has_value());
    EXPECT_TRUE(log.Contains(Level::Error, (scratch / "file" / "data").string()));

    ScopedEnvironment xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnvironment home("HOME", std::nullopt);
    EXPECT_FALSE(engine::DataDirectory::Resolve().has_value());
    EXPECT_TRUE(log.Contains(Level::Error, "No data directory"));
}

// `--data-dir "$UNSET"` once fell back to the real profile, and `play --fresh` wiped it.
TEST(DataDirectoryTest, AnEmptyExplicitPathIsRefusedNotTakenAsTheDefault)
{
    ScratchDirectory scratch;
    ScopedEnvironment xdg("XDG_DATA_HOME", (scratch / "xdg").string());
    LogCapture log;
    EXPECT_FALSE(engine::DataDirectory::Resolve(std::filesystem::path()).has_value());
    EXPECT_TRUE(log.Contains(Level::Error, "The data directory given is empty"));
    // Shows that the fallback was not even created, not just that it was not returned.
    EXPECT_FALSE(std::filesystem::exists(scratch / "xdg"));
}

} // namespace
