#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement, compiled once and reused. Text is bound with its length, so
// keys and values may hold any bytes, and is never spliced into the SQL.
class SqliteStatement {
public:
    // Resets the statement when the call that uses it ends, so no read stays open
    // between calls (an open read would block checkpoints).
    class Use {
    public:
        explicit Use(SqliteStatement& statement) : m_statement(statement) {}
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        SqliteStatement& m_statement;
    };

    // nullptr (after logging) when the SQL does not compile against this database.
    static std::unique_ptr<SqliteStatement> Prepare(sqlite3* database, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1, as in SQL.
    bool BindText(int index, std::string_view text);
    bool BindInt(int index, std::int64_t value);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();

    // Columns are numbered from 0.
    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    // Valid until the next Step or reset.
    std::string_view ColumnText(int column) const;

private:
    explicit SqliteStatement(sqlite3_stmt* statement) : m_statement(statement) {}
    void Reset();

    sqlite3_stmt* m_statement;
};

} // namespace engine
