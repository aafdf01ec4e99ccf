/*
 * Tests how a broken store file is set aside: MoveAside renames it and its -wal and -shm
 * companions to a name with the given time in it and returns the new path. The time is passed in,
 * so the expected names are fixed. A name that is already in use gets a counter, and a failed move
 * returns an empty optional and leaves an error in the log.
 */
#include "engine/log/LogCapture.h"
#include "engine/storage/CorruptFile.h"
#include "tests/engine/storage/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using engine::LogCapture;
using engine::testing::ReadFile;
using engine::testing::ScratchDirectory;
using engine::testing::WriteFile;

// 11:45:00.9 must give 114500: the fraction is cut off, not rounded up to 114501.
const auto Moment = std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} + std::chrono::hours(11) +
                    std::chrono::minutes(45) + std::chrono::milliseconds(900);

TEST(CorruptFileTest, MovesTheFileAndItsSideFilesUnderATimestampedName)
{
    ScratchDirectory directory;
    WriteFile(directory / "prefs.db", "broken");
    WriteFile(directory / "prefs.db-wal", "log");
    WriteFile(directory / "prefs.db-shm", "index");

    const auto moved = engine::CorruptFile::MoveAside(directory / "prefs.db", Moment);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(*moved, directory / "prefs.db.corrupt-20261227-114500");
    EXPECT_EQ(ReadFile(*moved), "broken");
    // The suffix goes after the whole new name, which is where SQLite looks for the log of a
    // database file.
    EXPECT_EQ(ReadFile(directory / "prefs.db.corrupt-20261227-114500-wal"), "log");
    EXPECT_EQ(ReadFile(directory / "prefs.db.corrupt-20261227-114500-shm"), "index");
    EXPECT_FALSE(std::filesystem::exists(directory / "prefs.db"));
    EXPECT_FALSE(std::filesystem::exists(directory / "prefs.db-wal"));
    EXPECT_FALSE(std::filesystem::exists(directory / "prefs.db-shm"));
}

TEST(CorruptFileTest, TakenNamesGetASuffixAndAreNeverOverwritten)
{
    ScratchDirectory directory;
    // A leftover side file alone is enough to make a name taken.
    WriteFile(directory / "prefs.db.corrupt-20261227-114500-2-wal", "someone else's log");
    const char* contents[] = {"first", "second", "third"};
    // The same Moment is used for all three moves, so the names collide: "first" takes the plain
    // name, "second" skips -2 because of the leftover log and gets -3, "third" gets -4.
    for (const char* content : contents) {
        WriteFile(directory / "prefs.db", content);
        WriteFile(directory / "prefs.db-wal", content);
        ASSERT_TRUE(engine::CorruptFile::MoveAside(directory / "prefs.db", Moment).has_value());
    }
    EXPECT_EQ(ReadFile(directory / "prefs.db.corrupt-20261227-114500"), "first");
    EXPECT_EQ(ReadFile(directory / "prefs.db.corrupt-20261227-114500-wal"), "first");
    EXPECT_EQ(ReadFile(directory / "prefs.db.corrupt-20261227-114500-2-wal"), "someone else's log");
    EXPECT_EQ(ReadFile(directory / "prefs.db.corrupt-20261227-114500-3"), "second");
    EXPECT_EQ(ReadFile(directory / "prefs.db.corrupt-20261227-114500-4"), "third");
    EXPECT_EQ(ReadFile(directory / "prefs.db.corrupt-20261227-114500-4-wal"), "third");
}

TEST(CorruptFileTest, FailedMoveIsLogged)
{
    ScratchDirectory directory;
    LogCapture log;
    EXPECT_FALSE(engine::CorruptFile::MoveAside(directory / "missing.db", Moment).has_value());
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, (directory / "missing.db").string()));
}

} // namespace
