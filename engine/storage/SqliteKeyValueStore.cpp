#include "engine/storage/SqliteKeyValueStore.h"

#include "engine/log/Log.h"
#include "engine/storage/CorruptFile.h"
#include "engine/storage/DataDirectory.h"
#include "engine/serialization/PrintableText.h"
#include "engine/storage/SqliteStatement.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <unistd.h>

namespace engine {
namespace {

// STRICT keeps each value's kind exactly as written: an int stays an int, a string of digits
// stays a string.
constexpr std::string_view CreateTableSql =
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";

struct DatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;

// Only a file that is not a readable store is moved aside. A file that is locked, has no
// permission or hit a disk error is not at fault and is left alone.
enum class Verdict { Ready, Unreadable, Failed };

struct OpenAttempt {
    DatabaseHandle database;
    Verdict verdict = Verdict::Failed;
    std::string reason;
    // Another copy held a lock that SQLite would not wait for (a fresh file's switch to WAL).
    bool locked = false;
};

Verdict VerdictFor(int resultCode)
{
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Verdict::Unreadable : Verdict::Failed;
}

using Row = std::vector<std::string>;

// Runs fixed SQL, never text from outside, and collects every row, a NULL as the empty text.
int Query(sqlite3* database, const std::string& sql, std::vector<Row>& rows)
{
    rows.clear();
    auto collect = [](void* context, int columns, char** values, char**) {
        Row& row = static_cast<std::vector<Row>*>(context)->emplace_back();
        for (int column = 0; column < columns; ++column) row.emplace_back(values[column] ? values[column] : "");
        return 0;
    };
    return sqlite3_exec(database, sql.c_str(), collect, &rows, nullptr);
}

std::string FirstColumn(const std::vector<Row>& rows)
{
    return rows.empty() || rows.front().empty() ? std::string() : rows.front().front();
}

// The key-value table may sit beside SQLite's own tables (the statistics ANALYZE keeps), extra
// indexes and anything else someone added while looking after the file: only the table itself
// must have the key as its primary key and a value column.
bool HasUsableTable(sqlite3* database, const std::vector<Row>& schema, int& result)
{
    const bool listed = std::any_of(schema.begin(), schema.end(), [](const Row& entry) { return entry[0] == "table" && entry[1] == "entries"; });
    if (!listed) return false;
    std::vector<Row> columns; // cid, name, type, notnull, default, pk
    result = Query(database, "PRAGMA table_info(entries)", columns);
    if (result != SQLITE_OK) return false;
    const auto column = [&](std::string_view name) {
        return std::find_if(columns.begin(), columns.end(), [&](const Row& entry) { return entry[1] == name; });
    };
    const auto key = column("key");
    const auto keyParts = std::count_if(columns.begin(), columns.end(), [](const Row& entry) { return entry[5] != "0"; });
    return key != columns.end() && (*key)[5] == "1" && keyParts == 1 && column("value") != columns.end();
}

// "table 'scores', index 'by_points'": what a file that is not a store holds, for its message.
std::string DescribeSchema(const std::vector<Row>& schema)
{
    std::string found;
    for (const Row& entry : schema) {
        if (!found.empty()) found += ", ";
        found += fmt::format("{} '{}'", entry[0], entry[1]);
    }
    return found.empty() ? "nothing" : PrintableText(found);
}

OpenAttempt Fail(OpenAttempt attempt, int resultCode)
{
    attempt.verdict = VerdictFor(resultCode);
    attempt.reason = sqlite3_errmsg(attempt.database.get());
    const int primary = resultCode & 0xff;
    attempt.locked = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    return attempt;
}

OpenAttempt Reject(OpenAttempt attempt, std::string reason)
{
    attempt.verdict = Verdict::Unreadable;
    attempt.reason = std::move(reason);
    return attempt;
}

DatabaseHandle OpenHandle(const std::string& name, int flags, std::chrono::milliseconds lockWait, int& result)
{
    sqlite3* raw = nullptr;
    result = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    DatabaseHandle database(raw);
    // Another copy of the game may hold the lock for a moment: wait for it rather than fail.
    if (result == SQLITE_OK) sqlite3_busy_timeout(database.get(), static_cast<int>(lockWait.count()));
    return database;
}

// Checks the database before anything is written to it, so a rejected file keeps its bytes;
// then makes it a store. `onDisk` is false for the in-memory copy of a read-only store.
OpenAttempt Prepare(OpenAttempt attempt, const std::filesystem::path& file, bool onDisk)
{
    sqlite3* database = attempt.database.get();
    std::vector<Row> rows;
    if (const int result = Query(database, "PRAGMA integrity_check(1)", rows); result != SQLITE_OK) {
        return Fail(std::move(attempt), result);
    }
    if (FirstColumn(rows) != "ok") return Reject(std::move(attempt), "integrity check failed: " + PrintableText(FirstColumn(rows)));

    std::vector<Row> schema;
    if (const int result = Query(database, "SELECT type, name FROM sqlite_schema", schema); result != SQLITE_OK) {
        return Fail(std::move(attempt), result);
    }
    int tableCheck = SQLITE_OK;
    if (!schema.empty() && !HasUsableTable(database, schema, tableCheck)) {
        if (tableCheck != SQLITE_OK) return Fail(std::move(attempt), tableCheck);
        return Reject(std::move(attempt), "no usable key-value table; it holds " + DescribeSchema(schema));
    }

    if (onDisk) {
        if (const int result = Query(database, "PRAGMA journal_mode=WAL", rows); result != SQLITE_OK) {
            return Fail(std::move(attempt), result);
        }
        if (FirstColumn(rows) != "wal") {
            Log::Warning("Store file '{}' could not switch to WAL journaling and stays in '{}' mode", file.string(), FirstColumn(rows));
        }
        // In WAL mode NORMAL survives any process crash; only a power loss may drop the latest commits.
        if (const int result = Query(database, "PRAGMA synchronous=NORMAL", rows); result != SQLITE_OK) {
            return Fail(std::move(attempt), result);
        }
    }
    // Another copy of the game starting at the same moment may have made the table meanwhile.
    if (schema.empty()) {
        if (const int result = Query(database, std::string(CreateTableSql), rows); result != SQLITE_OK) {
            return Fail(std::move(attempt), result);
        }
    }
    attempt.verdict = Verdict::Ready;
    return attempt;
}

OpenAttempt OpenDatabase(const std::filesystem::path& file, std::chrono::milliseconds lockWait)
{
    OpenAttempt attempt;
    int opened = SQLITE_OK;
    attempt.database = OpenHandle(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, lockWait, opened);
    if (opened != SQLITE_OK) return Fail(std::move(attempt), opened);
    return Prepare(std::move(attempt), file, true);
}

// "Store file '...'" or "The data directory '...'" when a write there would be refused.
std::optional<std::string> ReadOnlyPlace(const std::filesystem::path& file)
{
    const std::filesystem::path directory = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    if (access(directory.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        return fmt::format("The data directory '{}'", directory.string());
    if (access(file.c_str(), F_OK) == 0 && access(file.c_str(), W_OK) != 0) return fmt::format("Store file '{}'", file.string());
    return std::nullopt;
}

// SQLITE_DONE when the whole database `name` was copied into `memory`.
int CopyInto(sqlite3* memory, const std::string& name, int flags, std::chrono::milliseconds lockWait)
{
    int opened = SQLITE_OK;
    DatabaseHandle source = OpenHandle(name, flags, lockWait, opened);
    if (opened != SQLITE_OK) return opened;
    sqlite3_backup* copy = sqlite3_backup_init(memory, "main", source.get(), "main");
    if (!copy) return sqlite3_errcode(memory);
    const int copied = sqlite3_backup_step(copy, -1);
    sqlite3_backup_finish(copy);
    return copied;
}

// The file read without locks or the shared-memory file that WAL reading needs, which a
// read-only folder cannot hold; only for a file no one can be writing.
std::string ImmutableUri(const std::filesystem::path& file)
{
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else uri += c;
    }
    return uri + "?immutable=1";
}

// What a read-only file holds, copied into memory, so the game runs as usual and only saving is
// lost; an empty store when there is nothing readable to copy.
OpenAttempt OpenMemoryCopy(const std::filesystem::path& file, std::chrono::milliseconds lockWait)
{
    OpenAttempt attempt;
    int opened = SQLITE_OK;
    attempt.database = OpenHandle(":memory:", SQLITE_OPEN_READWRITE, lockWait, opened);
    if (opened != SQLITE_OK) return Fail(std::move(attempt), opened);
    std::error_code missing;
    if (std::filesystem::exists(file, missing)) {
        int copied = CopyInto(attempt.database.get(), file.string(), SQLITE_OPEN_READONLY, lockWait);
        if (copied != SQLITE_DONE) copied = CopyInto(attempt.database.get(), ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, lockWait);
        if (copied != SQLITE_DONE) Log::Error("Store file '{}' could not be read: {}", file.string(), sqlite3_errstr(copied));
    }
    OpenAttempt prepared = Prepare(std::move(attempt), file, false);
    if (prepared.verdict != Verdict::Unreadable) return prepared;
    // Nothing can be moved aside in a read-only place; the file stays as it is.
    Log::Error("Store file '{}' is unreadable ({}); this run starts from an empty store", file.string(), prepared.reason);
    attempt = {};
    attempt.database = OpenHandle(":memory:", SQLITE_OPEN_READWRITE, lockWait, opened);
    if (opened != SQLITE_OK) return Fail(std::move(attempt), opened);
    return Prepare(std::move(attempt), file, false);
}

// A WAL left in place stays exactly as found, for whoever looks at the moved-aside file.
void CloseWithoutCheckpoint(DatabaseHandle& database)
{
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();
}

// Some lock waits end at once with "database is locked" instead of calling the busy handler, as
// when copies of the game start together on a fresh file; try again until the lock wait is over.
OpenAttempt OpenDatabaseWaiting(const std::filesystem::path& file, std::chrono::milliseconds lockWait)
{
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    OpenAttempt attempt = OpenDatabase(file, lockWait);
    while (attempt.locked && std::chrono::steady_clock::now() < deadline) {
        attempt.database.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        attempt = OpenDatabase(file, lockWait);
    }
    return attempt;
}

} // namespace


std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& file, std::chrono::milliseconds lockWait)
{
    if (!file.parent_path().empty() && !DataDirectory::Create(file.parent_path())) return nullptr;

    if (const std::optional<std::string> readOnly = ReadOnlyPlace(file)) {
        Log::Error("{} is read-only: saved progress is read from it, but nothing will be saved", *readOnly);
        OpenAttempt attempt = OpenMemoryCopy(file, lockWait);
        if (attempt.verdict != Verdict::Ready) {
            Log::Error("Could not open store file '{}': {}", file.string(), attempt.reason);
            return nullptr;
        }
        return Adopt(file, attempt.database.release(), true);
    }

    OpenAttempt attempt = OpenDatabaseWaiting(file, lockWait);
    if (attempt.verdict == Verdict::Unreadable) {
        CloseWithoutCheckpoint(attempt.database);
        const auto movedTo = CorruptFile::MoveAside(file, std::chrono::system_clock::now());
        if (!movedTo) {
            Log::Error("Store file '{}' is unreadable ({}) and could not be moved aside; leaving it untouched",
                       file.string(), attempt.reason);
            return nullptr;
        }
        Log::Error("Store file '{}' is unreadable ({}); moved it to '{}' and started a fresh store", file.string(),
                   attempt.reason, movedTo->string());
        attempt = OpenDatabaseWaiting(file, lockWait);
    }
    if (attempt.verdict != Verdict::Ready) {
        Log::Error("Could not open store file '{}': {}", file.string(), attempt.reason);
        return nullptr;
    }
    return Adopt(file, attempt.database.release(), false);
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Adopt(const std::filesystem::path& file, sqlite3* database, bool readOnly)
{
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(file, database, readOnly));
    if (!store->PrepareStatements()) return nullptr;
    return store;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file, sqlite3* database, bool readOnly)
    : m_file(std::move(file)), m_database(database), m_readOnly(readOnly)
{
}

SqliteKeyValueStore::~SqliteKeyValueStore()
{
    m_selectValue.reset();
    m_deleteAll.reset();
    m_upsertValue.reset();
    m_deleteValue.reset();
    m_selectKeys.reset();
    sqlite3_close_v2(m_database);
}

bool SqliteKeyValueStore::PrepareStatements()
{
    m_selectValue = SqliteStatement::Prepare(m_database, "SELECT value FROM entries WHERE key = ?1");
    m_deleteAll = SqliteStatement::Prepare(m_database, "DELETE FROM entries");
    m_upsertValue = SqliteStatement::Prepare(
        m_database, "INSERT INTO entries(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    m_deleteValue = SqliteStatement::Prepare(m_database, "DELETE FROM entries WHERE key = ?1");
    m_selectKeys = SqliteStatement::Prepare(m_database, "SELECT key FROM entries ORDER BY key");
    const bool prepared = m_selectValue && m_deleteAll && m_upsertValue && m_deleteValue && m_selectKeys;
    if (!prepared) Log::Error("Could not prepare the queries of store file '{}'", m_file.string());
    return prepared;
}

bool SqliteKeyValueStore::FindValue(std::string_view key) const
{
    if (!m_selectValue->BindText(1, key)) {
        LogFailure("read", key);
        return false;
    }
    const int result = m_selectValue->Step();
    if (result != SQLITE_ROW && result != SQLITE_DONE) LogFailure("read", key);
    return result == SQLITE_ROW;
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const
{
    SqliteStatement::Use use(*m_selectValue);
    if (!FindValue(key) || m_selectValue->ColumnType(0) != SQLITE_INTEGER) return defaultValue;
    const std::int64_t value = m_selectValue->ColumnInt(0);
    // Only a file edited by hand can hold a wider integer; it is not an int of ours.
    return std::in_range<int>(value) ? static_cast<int>(value) : defaultValue;
}

std::string SqliteKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    SqliteStatement::Use use(*m_selectValue);
    if (!FindValue(key) || m_selectValue->ColumnType(0) != SQLITE_TEXT) return std::string(defaultValue);
    return std::string(m_selectValue->ColumnText(0));
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const
{
    SqliteStatement::Use use(*m_selectValue);
    return FindValue(key);
}

IKeyValueStore::ValueKind SqliteKeyValueStore::KindOf(std::string_view key) const
{
    SqliteStatement::Use use(*m_selectValue);
    return FindValue(key) ? FoundKind() : ValueKind::Missing;
}

IKeyValueStore::ValueKind SqliteKeyValueStore::ReadString(std::string_view key, const std::function<void(std::string_view)>& read) const
{
    SqliteStatement::Use use(*m_selectValue);
    if (!FindValue(key)) return ValueKind::Missing;
    const ValueKind kind = FoundKind();
    if (kind == ValueKind::String) read(m_selectValue->ColumnText(0));
    return kind;
}

IKeyValueStore::ValueKind SqliteKeyValueStore::FoundKind() const
{
    switch (m_selectValue->ColumnType(0)) {
    case SQLITE_TEXT: return ValueKind::String;
    case SQLITE_INTEGER: return std::in_range<int>(m_selectValue->ColumnInt(0)) ? ValueKind::Int : ValueKind::Other;
    default: return ValueKind::Other;
    }
}

std::optional<std::string> SqliteKeyValueStore::GetAsText(std::string_view key) const
{
    SqliteStatement::Use use(*m_selectValue);
    if (!FindValue(key)) return std::nullopt;
    // SQLite gives every kind as text: numbers in decimal, a blob as its bytes.
    return std::string(m_selectValue->ColumnText(0));
}

std::vector<std::string> SqliteKeyValueStore::Keys() const
{
    SqliteStatement::Use use(*m_selectKeys);
    std::vector<std::string> keys;
    int result = SQLITE_ROW;
    while ((result = m_selectKeys->Step()) == SQLITE_ROW) keys.emplace_back(m_selectKeys->ColumnText(0));
    if (result != SQLITE_DONE) {
        Log::Error("Could not list the keys of store file '{}': {}", m_file.string(), sqlite3_errmsg(m_database));
    }
    return keys;
}

bool SqliteKeyValueStore::SetInt(std::string_view key, int value)
{
    SqliteStatement::Use use(*m_upsertValue);
    return RunWrite(*m_upsertValue, key, m_upsertValue->BindInt(2, value));
}

bool SqliteKeyValueStore::SetString(std::string_view key, std::string_view value)
{
    SqliteStatement::Use use(*m_upsertValue);
    return RunWrite(*m_upsertValue, key, m_upsertValue->BindText(2, value));
}

bool SqliteKeyValueStore::DeleteKey(std::string_view key)
{
    SqliteStatement::Use use(*m_deleteValue);
    return RunWrite(*m_deleteValue, key, true);
}

bool SqliteKeyValueStore::DeleteAll()
{
    // One statement is one transaction: a crash half-way leaves every key in place.
    SqliteStatement::Use use(*m_deleteAll);
    if (m_deleteAll->Step() == SQLITE_DONE) return true;
    Log::Error("Could not delete the keys of store file '{}': {}", m_file.string(), sqlite3_errmsg(m_database));
    return false;
}

bool SqliteKeyValueStore::RunWrite(SqliteStatement& statement, std::string_view key, bool valueBound) const
{
    // Outside an explicit transaction each statement commits on its own.
    if (!valueBound || !statement.BindText(1, key) || statement.Step() != SQLITE_DONE) {
        LogFailure("write", key);
        return false;
    }
    return true;
}

bool SqliteKeyValueStore::Save()
{
    const int result = sqlite3_wal_checkpoint_v2(m_database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (result != SQLITE_OK) {
        Log::Warning("Could not checkpoint store file '{}': {}", m_file.string(), sqlite3_errmsg(m_database));
        return false;
    }
    return true;
}

void SqliteKeyValueStore::LogFailure(std::string_view action, std::string_view key) const
{
    Log::Error("Could not {} '{}' in store file '{}': {}", action, PrintableText(key), m_file.string(), sqlite3_errmsg(m_database));
}

} // namespace engine
