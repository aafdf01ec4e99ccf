#include "engine/storage/SqliteKeyValueStore.h"

#include "engine/log/Log.h"
#include "engine/storage/CorruptFile.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SqliteStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace engine {
namespace {

// STRICT keeps each value's kind exactly as written: an int stays an int, a string of digits
// stays a string.
constexpr std::string_view TableSql =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";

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
};

Verdict VerdictFor(int resultCode)
{
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Verdict::Unreadable : Verdict::Failed;
}

// Runs fixed SQL, never text from outside, and collects the first column of every row.
int Query(sqlite3* database, const std::string& sql, std::vector<std::string>& rows)
{
    rows.clear();
    auto collect = [](void* context, int columns, char** values, char**) {
        auto& collected = *static_cast<std::vector<std::string>*>(context);
        collected.emplace_back(columns > 0 && values[0] ? values[0] : "");
        return 0;
    };
    return sqlite3_exec(database, sql.c_str(), collect, &rows, nullptr);
}

OpenAttempt Fail(OpenAttempt attempt, int resultCode)
{
    attempt.verdict = VerdictFor(resultCode);
    attempt.reason = sqlite3_errmsg(attempt.database.get());
    return attempt;
}

OpenAttempt Reject(OpenAttempt attempt, std::string reason)
{
    attempt.verdict = Verdict::Unreadable;
    attempt.reason = std::move(reason);
    return attempt;
}

// Checks the file before anything is written to it, so a rejected file keeps its bytes.
OpenAttempt OpenDatabase(const std::filesystem::path& file)
{
    OpenAttempt attempt;
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    attempt.database.reset(raw);
    if (opened != SQLITE_OK) return Fail(std::move(attempt), opened);
    sqlite3* database = attempt.database.get();

    std::vector<std::string> rows;
    if (const int result = Query(database, "PRAGMA integrity_check(1)", rows); result != SQLITE_OK) {
        return Fail(std::move(attempt), result);
    }
    if (rows.empty() || rows.front() != "ok") {
        std::string problem = rows.empty() ? std::string() : rows.front().substr(0, 200);
        std::replace(problem.begin(), problem.end(), '\n', ' ');
        return Reject(std::move(attempt), "integrity check failed: " + problem);
    }

    if (const int result = Query(database, "SELECT sql FROM sqlite_schema", rows); result != SQLITE_OK) {
        return Fail(std::move(attempt), result);
    }
    const bool isNew = rows.empty();
    if (!isNew && (rows.size() != 1 || rows.front() != TableSql)) return Reject(std::move(attempt), "unexpected schema");

    if (const int result = Query(database, "PRAGMA journal_mode=WAL", rows); result != SQLITE_OK) {
        return Fail(std::move(attempt), result);
    }
    if (rows.empty() || rows.front() != "wal") {
        Log::Warning("Store file '{}' could not switch to WAL journaling and stays in '{}' mode", file.string(),
                     rows.empty() ? std::string() : rows.front());
    }
    // In WAL mode NORMAL survives any process crash; only a power loss may drop the latest commits.
    if (const int result = Query(database, "PRAGMA synchronous=NORMAL", rows); result != SQLITE_OK) {
        return Fail(std::move(attempt), result);
    }
    if (isNew) {
        if (const int result = Query(database, std::string(TableSql), rows); result != SQLITE_OK) {
            return Fail(std::move(attempt), result);
        }
    }
    attempt.verdict = Verdict::Ready;
    return attempt;
}

// A WAL left in place stays exactly as found, for whoever looks at the moved-aside file.
void CloseWithoutCheckpoint(DatabaseHandle& database)
{
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();
}

} // namespace

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& file)
{
    if (!file.parent_path().empty() && !DataDirectory::Create(file.parent_path())) return nullptr;

    OpenAttempt attempt = OpenDatabase(file);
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
        attempt = OpenDatabase(file);
    }
    if (attempt.verdict != Verdict::Ready) {
        Log::Error("Could not open store file '{}': {}", file.string(), attempt.reason);
        return nullptr;
    }

    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(file, attempt.database.release()));
    if (!store->PrepareStatements()) return nullptr;
    return store;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file, sqlite3* database)
    : m_file(std::move(file)), m_database(database)
{
}

SqliteKeyValueStore::~SqliteKeyValueStore()
{
    m_selectValue.reset();
    m_upsertValue.reset();
    m_deleteValue.reset();
    m_selectKeys.reset();
    sqlite3_close_v2(m_database);
}

bool SqliteKeyValueStore::PrepareStatements()
{
    m_selectValue = SqliteStatement::Prepare(m_database, "SELECT value FROM entries WHERE key = ?1");
    m_upsertValue = SqliteStatement::Prepare(
        m_database, "INSERT INTO entries(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    m_deleteValue = SqliteStatement::Prepare(m_database, "DELETE FROM entries WHERE key = ?1");
    m_selectKeys = SqliteStatement::Prepare(m_database, "SELECT key FROM entries ORDER BY key");
    const bool prepared = m_selectValue && m_upsertValue && m_deleteValue && m_selectKeys;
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
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(value);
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
    Log::Error("Could not {} '{}' in store file '{}': {}", action, key, m_file.string(), sqlite3_errmsg(m_database));
}

} // namespace engine
