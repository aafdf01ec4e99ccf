/*
 * Exercises the store's list, get and set commands on a scratch directory, checking exit codes,
 * output and messages. The helpers call the commands with in-memory streams, while some tests open
 * the database through SQLite itself to add foreign values or to hold a read open.
 */
#include "StoreCommand.h"

#include "engine/log/LogCapture.h"
#include "tests/engine/storage/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sstream>

namespace {

using engine::testing::ScratchDirectory;

class StoreCommandTest : public ::testing::Test {
protected:
    app::StoreOptions Options(std::string key = {}, std::string text = {})
    {
        app::StoreOptions options;
        options.dataDir = directory.Path();
        options.key = std::move(key);
        options.text = std::move(text);
        // A short wait keeps a test from hanging long on a locked store.
        options.lockWait = std::chrono::milliseconds(50);
        return options;
    }

    // `input` stands for standard input, which is read when the text is "-". The error stream is
    // emptied first, so afterwards it holds only this call's messages.
    int Set(std::string key, std::string text, std::string input = {})
    {
        std::istringstream in(input);
        err.str({});
        return app::StoreSet(Options(std::move(key), std::move(text)), in, err);
    }

    std::string Get(std::string key)
    {
        std::ostringstream out;
        EXPECT_EQ(app::StoreGet(Options(std::move(key)), out, err), 0) << err.str();
        return out.str();
    }

    // Goes round the store's own code, so it can write kinds of value the set command does not. It
    // needs the `entries` table to exist, so a Set has to come first.
    void RunSql(const char* sql)
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((directory / "prefs.db").c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        sqlite3_close(database);
    }

    ScratchDirectory directory;
    engine::LogCapture log;
    std::ostringstream err;
};

// A key with a line break or a tab once broke the listing; another program's value kinds show.
TEST_F(StoreCommandTest, ListKeepsEveryKeyOnOneLineAndNamesEachKind)
{
    ASSERT_EQ(Set("plain", "{}"), 0);
    ASSERT_EQ(Set("two\nlines\tand \x1b[2J", "x"), 0);
    RunSql("INSERT INTO entries VALUES('coins', 250), ('ratio', 0.5), ('blob', x'00ff')");
    std::ostringstream out;
    ASSERT_EQ(app::StoreList(Options(), out, err), 0);
    // Rows come in key order. The last column is the value itself for an int and a length for the
    // rest: 0.5 counts 3 as text, the blob 2 bytes. Control characters in keys are escaped, so
    // each record stays on one line.
    EXPECT_EQ(out.str(), "blob\tother\t2\n"
                         "coins\tint\t250\n"
                         "plain\tstring\t2\n"
                         "ratio\tother\t3\n"
                         "two\\nlines\\tand \\x1b[2J\tstring\t1\n");
}

TEST_F(StoreCommandTest, SetReadsAValueTooLongForACommandLineFromStandardInput)
{
    const std::string profile = "{\"Id\": \"" + std::string(3'000'000, 'p') + "\"}";
    ASSERT_EQ(Set("Modules.Core.Modules.Scripts.Model.User.User", "-", profile), 0) << err.str();
    EXPECT_EQ(Get("Modules.Core.Modules.Scripts.Model.User.User"), profile);
}

// A committed row is reported as written; only the flush that follows it failed.
TEST_F(StoreCommandTest, SetReportsWhatHappenedToTheRowAndWarnsOfAFailedFlush)
{
    // This write creates the table that the reader selects from below.
    ASSERT_EQ(Set("before", "1"), 0);
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open((directory / "prefs.db").c_str(), &reader), SQLITE_OK);
    // An open read keeps its snapshot, so the checkpoint after the next write cannot finish.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM entries;", nullptr, nullptr, nullptr), SQLITE_OK);
    // The exit code stays 0 although the flush fails, because the row is committed; the warning
    // alone tells of the flush.
    EXPECT_EQ(Set("key", "value"), 0);
    EXPECT_EQ(err.str(), "pinfray: warning: \"key\" was written, but the store could not be flushed to disk yet\n");
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    EXPECT_EQ(Get("key"), "value");
}

TEST_F(StoreCommandTest, MissingKeysAndAnEmptyDataDirectoryAreErrors)
{
    std::ostringstream out;
    // The key is escaped in the message too, which keeps the error on one line.
    EXPECT_EQ(app::StoreGet(Options("no\nsuch"), out, err), 1);
    EXPECT_EQ(err.str(), "pinfray: nothing is stored under \"no\\nsuch\"\n");

    app::StoreOptions unset = Options();
    unset.dataDir = std::filesystem::path();
    EXPECT_EQ(app::StoreList(unset, out, err), 1);
    // This failure's reason is looked for in the log, not in the command's error stream.
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "The data directory given is empty"));
}

} // namespace
