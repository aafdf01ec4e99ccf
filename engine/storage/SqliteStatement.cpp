/*
 * Wraps the SQLite C calls for one prepared statement. A caller prepares it once, then for each
 * use binds parameters, steps, reads columns and lets a Use object reset it. Bound text and column
 * text are passed by pointer, so that order also decides how long the memory must live.
 */
#include "engine/storage/SqliteStatement.h"

#include "engine/log/Log.h"

#include <sqlite3.h>

namespace engine {

SqliteStatement::Use::~Use()
{
    m_statement.Reset();
}

std::unique_ptr<SqliteStatement> SqliteStatement::Prepare(sqlite3* database, std::string_view sql)
{
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (result != SQLITE_OK) {
        Log::Error("SQLite could not prepare '{}': {}", sql, sqlite3_errmsg(database));
        sqlite3_finalize(statement);
        return nullptr;
    }
    return std::unique_ptr<SqliteStatement>(new SqliteStatement(statement));
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

bool SqliteStatement::BindText(int index, std::string_view text)
{
    // A null pointer would bind SQL NULL; an empty value must stay an empty string.
    const char* data = text.data() ? text.data() : "";
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the caller's text must
    // outlive the stepping, up to the reset.
    return sqlite3_bind_text64(m_statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

bool SqliteStatement::BindInt(int index, std::int64_t value)
{
    return sqlite3_bind_int64(m_statement, index, value) == SQLITE_OK;
}

int SqliteStatement::Step()
{
    return sqlite3_step(m_statement);
}

int SqliteStatement::ColumnType(int column) const
{
    return sqlite3_column_type(m_statement, column);
}

std::int64_t SqliteStatement::ColumnInt(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

std::string_view SqliteStatement::ColumnText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    // The size is asked for after the text, because fetching an integer as text converts it and
    // the byte count must describe the converted form.
    const int size = sqlite3_column_bytes(m_statement, column);
    return text ? std::string_view(text, static_cast<std::size_t>(size)) : std::string_view();
}

void SqliteStatement::Reset()
{
    sqlite3_reset(m_statement);
    // A reset alone keeps the bindings, which would leave pointers to the caller's text.
    sqlite3_clear_bindings(m_statement);
}

} // namespace engine
