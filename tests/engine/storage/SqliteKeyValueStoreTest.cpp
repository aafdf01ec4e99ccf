/*
 * Tests the SQLite store against real files: what survives closing, which damage makes Open move a
 * file aside and start afresh, and what locks, missing rights, parallel openers and a killed
 * writer do. Several tests prepare the file through a second plain SQLite connection, open the
 * store, then look at the values, the captured log and the directory. An unusable file is renamed
 * with its bytes intact, while a locked, read-only or merely maintained one stays where it is. Two
 * tests fork, and the child reports only through its exit status or a pipe.
 */
#include "engine/log/LogCapture.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "tests/engine/storage/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::LogCapture;
using engine::SqliteKeyValueStore;
using engine::testing::ReadFile;
using engine::testing::ScratchDirectory;
using engine::testing::WriteFile;
using Level = engine::Log::Level;

// The moved-aside store files in the directory, without their side files.
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& directory)
{
    static const std::regex name(R"(prefs\.db\.corrupt-[0-9]{8}-[0-9]{6}(-[0-9]+)?)");
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        // The whole name has to match, so a name ending in -114500-3 counts while one ending in
        // -114500-wal does not.
        if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
    }
    return found;
}

// Uses its own connection and closes it before returning, so no lock is left when the store opens
// the file. sqlite3_open creates a missing file.
void RunSql(const std::filesystem::path& file, const char* sql)
{
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST(SqliteKeyValueStoreTest, ValuesSurviveReopening)
{
    ScratchDirectory directory;
    const auto file = directory / "prefs.db";
    {
        // The inner scope closes the store, so the values below come from the file and not from
        // this object.
        auto store = SqliteKeyValueStore::Open(file);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetInt("coins", 250));
        ASSERT_TRUE(store->SetString("digits", "250"));
        ASSERT_TRUE(store->SetString("empty", ""));
        ASSERT_TRUE(store->SetString("removed", "soon gone"));
        ASSERT_TRUE(store->DeleteKey("removed"));
    }
    LogCapture log;
    auto store = SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins"), 250);
    // The kind is stored too: 250 as an int and "250" as text stay apart after reopening.
    EXPECT_EQ(store->GetString("coins", "not a string"), "not a string");
    EXPECT_EQ(store->GetString("digits"), "250");
    EXPECT_EQ(store->GetInt("digits", -1), -1);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"coins", "digits", "empty"}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST(SqliteKeyValueStoreTest, SaveFoldsTheLogIntoTheDatabaseFile)
{
    ScratchDirectory directory;
    const auto file = directory / "prefs.db";
    auto store = SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetString("progress", std::string(8192, 'p')));
    const std::filesystem::path wal = directory / "prefs.db-wal";
    ASSERT_TRUE(std::filesystem::exists(wal));
    EXPECT_GT(std::filesystem::file_size(wal), 8192u);

    ASSERT_TRUE(store->Save());
    // Checked while the store is still open, since SQLite removes the log by itself when the last
    // connection closes.
    EXPECT_EQ(std::filesystem::file_size(wal), 0u);
    EXPECT_GT(std::filesystem::file_size(file), 8192u);
    EXPECT_EQ(store->GetString("progress"), std::string(8192, 'p'));
}

TEST(SqliteKeyValueStoreTest, DirectoryThatCannotBeCreatedFailsTheOpen)
{
    ScratchDirectory directory;
    WriteFile(directory / "blocker", "a file where a directory should be");
    LogCapture log;
    EXPECT_EQ(SqliteKeyValueStore::Open(directory / "blocker" / "data" / "prefs.db"), nullptr);
    EXPECT_TRUE(log.Contains(Level::Error, (directory / "blocker" / "data").string()));
}

TEST(SqliteKeyValueStoreTest, LockedFileIsLeftAlone)
{
    ScratchDirectory directory;
    const auto file = directory / "prefs.db";
    // A readable file with just this table would count as unusable and be moved, as OtherTables
    // below shows, so the lock alone must hold Open back.
    RunSql(file, "CREATE TABLE other(x)");
    const std::string original = ReadFile(file);

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // An exclusive transaction blocks even readers here, because this file was not switched to
    // write-ahead logging.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        EXPECT_EQ(SqliteKeyValueStore::Open(file, std::chrono::milliseconds(20)), nullptr);
        EXPECT_TRUE(log.Contains(Level::Error, file.string()));
        EXPECT_FALSE(log.Contains(Level::Error, "unreadable"));
    }
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(MovedAside(directory.Path()).empty());
    EXPECT_TRUE(ReadFile(file) == original);
}

// Each damage leaves a file that must not be used as a store.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> apply;
};

// The store closes on return, which brings the log into the main file, so Overwrite then finds the
// pages there.
void FillStore(const std::filesystem::path& file)
{
    auto store = SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(store->SetString("key" + std::to_string(i), std::string(1000, 'v')));
}

void Overwrite(const std::filesystem::path& file, std::size_t offset, std::size_t count, char byte)
{
    std::string bytes = ReadFile(file);
    // Leaves the file unchanged when it is too short; the test then sees the failure through
    // HasFailure.
    ASSERT_GE(bytes.size(), offset + count);
    bytes.replace(offset, count, count, byte);
    WriteFile(file, bytes);
}

// A linear congruential generator with a fixed start, so the same size gives the same bytes; a
// later test compares against a second call. Unsigned arithmetic wraps, which the generator relies
// on.
std::string Garbage(std::size_t size)
{
    std::string bytes(size, '\0');
    unsigned state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 16);
    }
    return bytes;
}

const Damage Damages[] = {
    {"Garbage", [](const auto& file) { WriteFile(file, Garbage(10000)); }},
    {"Text", [](const auto& file) { WriteFile(file, "player=1\ncoins=250\n"); }},
    {"BrokenHeader",
     [](const auto& file) {
         FillStore(file);
         // Bytes 16 to 23 follow the magic string, so the file still looks like SQLite at first
         // sight while its page size and format fields are broken.
         Overwrite(file, 16, 8, '\xff');
     }},
    {"BrokenPages",
     [](const auto& file) {
         FillStore(file);
         // The header stays intact and bytes 4096 to 16383 are lost, so a check of the header
         // alone would not notice.
         Overwrite(file, 4096, 3 * 4096, '\x5a');
     }},
    {"NoKeyColumn", [](const auto& file) { RunSql(file, "CREATE TABLE entries(name TEXT PRIMARY KEY, value)"); }},
    {"KeyNotUnique", [](const auto& file) { RunSql(file, "CREATE TABLE entries(key TEXT, value)"); }},
    {"EntriesIsAView", [](const auto& file) { RunSql(file, "CREATE VIEW entries AS SELECT 'k' AS key, 1 AS value"); }},
    {"OtherTables", [](const auto& file) { RunSql(file, "CREATE TABLE scores(player, points)"); }},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

class SqliteUnreadableFileTest : public ::testing::TestWithParam<Damage> {};

TEST_P(SqliteUnreadableFileTest, IsMovedAsideAndAFreshStoreStarts)
{
    ScratchDirectory directory;
    const auto file = directory / "prefs.db";
    GetParam().apply(file);
    // An ASSERT in a helper leaves only that helper, so a failed setup is caught here.
    ASSERT_FALSE(HasFailure());
    const std::string original = ReadFile(file);

    LogCapture log;
    auto store = SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(log.Count(Level::Error, "Store file '" + file.string() + "' is unreadable"), 1);

    const auto moved = MovedAside(directory.Path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(log.Contains(Level::Error, moved[0].string()));
    EXPECT_TRUE(ReadFile(moved[0]) == original);

    EXPECT_TRUE(store->Keys().empty());
    ASSERT_TRUE(store->SetInt("coins", 5));
    store.reset();
    store = SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins"), 5);
    EXPECT_EQ(MovedAside(directory.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, SqliteUnreadableFileTest, ::testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteKeyValueStoreTest, TheMessageSaysWhatAFileThatIsNotAStoreHolds)
{
    ScratchDirectory directory;
    const auto file = directory / "prefs.db";
    RunSql(file, "CREATE TABLE scores(player, points); CREATE INDEX by_points ON scores(points)");
    LogCapture log;
    ASSERT_NE(SqliteKeyValueStore::Open(file), nullptr);
    EXPECT_TRUE(log.Contains(Level::Error, "no usable key-value table; it holds table 'scores', index 'by_points'"));
}

// Looking after the file (statistics, an index, a table of notes) is not damage: the progress
// in it stays where it is.
TEST(SqliteKeyValueStoreTest, MaintenanceOfTheFileKeepsTheStore)
{
    // ANALYZE and AUTOINCREMENT make SQLite add tables of its own, so Open has to accept tables it
    // did not create as long as entries is usable.
    const char* const upkeep[] = {
        "ANALYZE",
        "CREATE INDEX by_value ON entries(value)",
        "CREATE TABLE notes(text); CREATE INDEX by_text ON notes(text)",
        "CREATE TABLE t(a INTEGER PRIMARY KEY AUTOINCREMENT); INSERT INTO t DEFAULT VALUES",
    };
    for (const char* sql : upkeep) {
        SCOPED_TRACE(sql);
        ScratchDirectory directory;
        const auto file = directory / "prefs.db";
        {
            auto store = SqliteKeyValueStore::Open(file);
            ASSERT_NE(store, nullptr);
            ASSERT_TRUE(store->SetString("progress", "level 9"));
        }
        RunSql(file, sql);
        LogCapture log;
        auto store = SqliteKeyValueStore::Open(file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetString("progress"), "level 9");
        EXPECT_TRUE(store->SetString("progress", "level 10"));
        EXPECT_TRUE(MovedAside(directory.Path()).empty());
        EXPECT_TRUE(log.Entries().empty());
    }
}

// What another program may leave under a key is named as such, and can still be looked at.
TEST(SqliteKeyValueStoreTest, ValuesOfOtherKindsAreToldApart)
{
    ScratchDirectory directory;
    const auto file = directory / "prefs.db";
    // The returned store is dropped at once; the call is there to create the entries table.
    SqliteKeyValueStore::Open(file);
    // 4294967296 is 2 to the 32nd and does not fit an int, so it counts as Other though SQLite
    // stores it as an integer.
    RunSql(file, "INSERT INTO entries VALUES('blob', x'41ff00'), ('real', 2.5), ('wide', 4294967296), ('int', -3), ('text', '7')");
    auto store = SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    using Kind = engine::IKeyValueStore::ValueKind;
    const struct {
        const char* key;
        Kind kind;
        std::optional<std::string> text;
    } cases[] = {
        {"blob", Kind::Other, std::string("A\xff\0", 3)},
        {"real", Kind::Other, "2.5"},
        {"wide", Kind::Other, "4294967296"},
        {"int", Kind::Int, "-3"},
        {"text", Kind::String, "7"},
        {"missing", Kind::Missing, std::nullopt},
    };
    for (const auto& value : cases) {
        SCOPED_TRACE(value.key);
        EXPECT_EQ(store->KindOf(value.key), value.kind);
        EXPECT_EQ(store->GetAsText(value.key), value.text);
        EXPECT_EQ(store->GetString(value.key, "default"), value.kind == Kind::String ? "7" : "default");
        std::optional<std::string> handed;
        EXPECT_EQ(store->ReadString(value.key, [&handed](std::string_view text) { handed = std::string(text); }), value.kind);
        EXPECT_EQ(handed, value.kind == Kind::String ? std::optional<std::string>("7") : std::nullopt);
    }
}

// Another copy of the game holding the file for a moment is waited for, not reported as a failure.
TEST(SqliteKeyValueStoreTest, ALockHeldForAMomentIsWaitedFor)
{
    ScratchDirectory directory;
    const auto file = directory / "prefs.db";
    auto store = SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    });
    LogCapture log;
    // Succeeds only if the store's default wait is longer than the 100 ms the lock is held.
    EXPECT_TRUE(store->SetString("coins", "10"));
    release.join();
    sqlite3_close(holder);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(SqliteKeyValueStoreTest, ManyCopiesStartingAtOnceAllOpenAndSave)
{
    ScratchDirectory directory;
    const auto file = directory / "prefs.db";
    constexpr int Copies = 16;
    std::atomic<int> opened = 0;
    std::atomic<int> saved = 0;
    std::vector<std::thread> copies;
    for (int copy = 0; copy < Copies; ++copy) {
        // copy is captured by value because the loop changes it; the counters are shared and
        // atomic, and the joins below end the threads before the counters go away.
        copies.emplace_back([&, copy] {
            // No file exists at first, so the threads also race to create the database and its
            // table.
            auto store = SqliteKeyValueStore::Open(file);
            if (!store) return;
            ++opened;
            if (store->SetString("copy" + std::to_string(copy), "ran") && store->SetInt("last", copy)) ++saved;
        });
    }
    for (std::thread& copy : copies) copy.join();
    EXPECT_EQ(opened, Copies);
    EXPECT_EQ(saved, Copies);
    // Sixteen keys of their own plus the shared "last" make 17.
    EXPECT_EQ(SqliteKeyValueStore::Open(file)->Keys().size(), static_cast<std::size_t>(Copies + 1));
}

TEST(SqliteKeyValueStoreTest, DeleteAllForgetsEveryKeyAtOnce)
{
    ScratchDirectory directory;
    const auto file = directory / "prefs.db";
    auto store = SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(store->SetString("key" + std::to_string(i), "value"));
    // A reader that keeps its snapshot sees all keys or none, never half of them.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
    ASSERT_TRUE(store->DeleteAll());
    EXPECT_TRUE(store->Keys().empty());
    sqlite3_stmt* count = nullptr;
    // A separate connection sees only committed changes, so a count of 0 shows that the delete
    // reached the database.
    ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT count(*) FROM entries", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 0);
    sqlite3_finalize(count);
    sqlite3_close(reader);
}

// As root nothing is read-only to us, so the check runs in a child that gave its rights up.
bool AsUnprivileged(const std::function<bool()>& check)
{
    if (geteuid() != 0) return check();
    // A child is used because the drop cannot be undone in this process, and later tests may need
    // the rights back.
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user id is given up, the process may no longer change its
        // group.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        // _exit skips the exit handlers and output buffers inherited from the parent. Test
        // failures recorded in the child are lost, which is why check returns a bool.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was killed or could not drop its rights counts as a failed check.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A read-only file or folder is named as such; the progress in it is still read.
TEST(SqliteKeyValueStoreTest, AReadOnlyStoreIsNamedAndStillRead)
{
    for (const bool folderReadOnly : {false, true}) {
        SCOPED_TRACE(folderReadOnly ? "read-only folder" : "read-only file");
        ScratchDirectory directory;
        const auto file = directory / "prefs.db";
        {
            auto store = SqliteKeyValueStore::Open(file);
            ASSERT_NE(store, nullptr);
            ASSERT_TRUE(store->SetString("progress", "level 9"));
            // Moves the log into the main file, so the reader can find the value without writing
            // anything beside it.
            ASSERT_TRUE(store->Save());
        }
        const std::string original = ReadFile(file);
        namespace fs = std::filesystem;
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // mkdtemp creates the folder for its owner alone, so both branches open it to others; the
        // child could not reach the file otherwise.
        fs::permissions(directory.Path(), folderReadOnly ? fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                                fs::perms::others_read | fs::perms::others_exec
                                                          : fs::perms::all);
        const std::string expected = folderReadOnly ? "The data directory '" + directory.Path().string() + "' is read-only"
                                                    : "Store file '" + file.string() + "' is read-only";
        EXPECT_TRUE(AsUnprivileged([&] {
            LogCapture log;
            auto store = SqliteKeyValueStore::Open(file);
            return store && store->IsReadOnly() && store->GetString("progress") == "level 9" && log.Contains(Level::Error, expected);
        }));
        fs::permissions(directory.Path(), fs::perms::owner_all);
        EXPECT_TRUE(ReadFile(file) == original);
    }
}

TEST(SqliteKeyValueStoreTest, UnreadableFileTakesItsSideFilesAlong)
{
    ScratchDirectory directory;
    const auto file = directory / "prefs.db";
    WriteFile(file, Garbage(5000));
    // A log left under the old name would lie beside the fresh database, where SQLite looks for
    // that database's own log.
    WriteFile(directory / "prefs.db-wal", "old log");
    WriteFile(directory / "prefs.db-shm", "old index");

    LogCapture log;
    auto store = SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    const auto moved = MovedAside(directory.Path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(ReadFile(moved[0]) == Garbage(5000));
    EXPECT_EQ(ReadFile(moved[0].string() + "-wal"), "old log");
    // The shared-memory index is scratch space that SQLite rebuilds; only its move matters.
    EXPECT_TRUE(std::filesystem::exists(moved[0].string() + "-shm"));
    EXPECT_TRUE(store->SetInt("coins", 1));
}

// The crash test: a child writes self-checking values in a tight loop and is killed mid-burst.
constexpr int CrashKeyCount = 50;

std::string CrashKey(int index)
{
    return "slot" + std::to_string(index);
}

// "<generation>:<length>:<payload>", the payload's length and bytes derived from both numbers.
std::string CrashValue(int generation, int index)
{
    // Lengths run from 4096 to 5119. Generation 1 at index 0 gives 4096 + 131 = 4227 and a payload
    // that starts with 'h', so the value begins "1:4227:hij".
    const std::size_t length = 4096 + static_cast<std::size_t>((generation * 131 + index * 17) % 1024);
    std::string payload(length, '\0');
    for (std::size_t i = 0; i < length; ++i) payload[i] = static_cast<char>('a' + (generation * 7 + index * 3 + i) % 26);
    return std::to_string(generation) + ":" + std::to_string(length) + ":" + payload;
}

// The generation of a complete value for this key, or nullopt for a torn or foreign one.
std::optional<int> CrashGeneration(const std::string& value, int index)
{
    const auto colon = value.find(':');
    // At most nine digits are taken, so stoi cannot overflow an int.
    if (colon == std::string::npos || colon == 0 || colon > 9) return std::nullopt;
    const int generation = std::stoi(value.substr(0, colon));
    // Rebuilding the whole value catches a cut or mixed payload, and also a value under the wrong
    // key, since each index shifts the length by 17.
    if (value != CrashValue(generation, index)) return std::nullopt;
    return generation;
}

// Runs in the forked child and ends only through _exit or a signal, so no test code of the parent
// runs there. The different codes tell in the parent's message which step failed.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int firstGeneration, int progressPipe)
{
    alarm(20); // never outlive a parent that stopped waiting
    auto store = SqliteKeyValueStore::Open(file);
    if (!store) _exit(2);
    for (int generation = firstGeneration; generation < firstGeneration + 100000; ++generation) {
        for (int index = 0; index < CrashKeyCount; ++index) {
            if (!store->SetString(CrashKey(index), CrashValue(generation, index))) _exit(3);
        }
        // One byte is sent only after all 50 keys of the generation are stored, so the parent can
        // count complete generations.
        const char done = 1;
        if (write(progressPipe, &done, 1) != 1) _exit(4);
    }
    _exit(5);
}

TEST(SqliteKeyValueStoreTest, ProcessKilledMidBurstLeavesNoTornValue)
{
    ScratchDirectory directory;
    const auto file = directory / "prefs.db";
    // Each round kills a writer at a different depth; later rounds also recover a crashed file.
    const int generationsBeforeKill[] = {1, 3, 14};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Rounds start a million apart and write at most 100,000 generations, so values of
        // different rounds cannot be confused.
        const int firstGeneration = round * 1000000 + 1;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(file, firstGeneration, fds[1]);
        }
        // Without this the parent would hold a write end itself, and read would never report the
        // end if the child died early.
        close(fds[1]);
        int reported = 0;
        char byte = 0;
        while (reported < generationsBeforeKill[round] && read(fds[0], &byte, 1) == 1) ++reported;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(fds[0]);
        ASSERT_EQ(reported, generationsBeforeKill[round]) << "writer ended early, status " << status;
        // A child that ended by itself or by its alarm would prove nothing about a kill mid-burst.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        LogCapture log;
        auto store = SqliteKeyValueStore::Open(file);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(log.Messages(Level::Error).empty());
        // Keys are written in order each generation, so committed generations only step down by one.
        const int lastComplete = firstGeneration + reported - 1;
        std::optional<int> first;
        std::optional<int> previous;
        for (int index = 0; index < CrashKeyCount; ++index) {
            const std::optional<int> generation = CrashGeneration(store->GetString(CrashKey(index)), index);
            ASSERT_TRUE(generation.has_value()) << "torn value in " << CrashKey(index);
            // May be higher than lastComplete, as the child kept writing between its last counted
            // report and the kill.
            EXPECT_GE(*generation, lastComplete);
            if (previous) {
                EXPECT_LE(*generation, *previous);
            }
            if (!first) first = generation;
            previous = generation;
        }
        // A kill after slot19 of generation 16 leaves slot0 to slot19 at 16 and the rest at 15.
        EXPECT_LE(*first - *previous, 1);
    }
}

} // namespace
