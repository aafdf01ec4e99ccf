#pragma once

#include "engine/storage/IKeyValueStore.h"

#include <chrono>
#include <filesystem>
#include <memory>

struct sqlite3;

namespace engine {

class SqliteStatement;

// The store in one SQLite file. Every write commits on its own in WAL mode, so a process
// killed at any moment leaves each key with its old or its new value, never a torn one.
class SqliteKeyValueStore final : public IKeyValueStore {
public:
    // How long a call waits for another program (a second copy of the game) to release the file.
    static constexpr std::chrono::milliseconds DefaultLockWait{5000};

    // Opens the file, creating it and its directory when missing; nullptr (after logging)
    // when it cannot be used. A file that is not a readable store is moved aside
    // (see CorruptFile::MoveAside) and a fresh store is started in its place. When the file
    // or its directory is read-only, what it holds is copied into memory and nothing is saved.
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::filesystem::path& file,
                                                     std::chrono::milliseconds lockWait = DefaultLockWait);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool HasKey(std::string_view key) const override;
    ValueKind KindOf(std::string_view key) const override;
    ValueKind ReadString(std::string_view key, const std::function<void(std::string_view)>& read) const override;
    std::optional<std::string> GetAsText(std::string_view key) const override;
    std::vector<std::string> Keys() const override;

    bool SetInt(std::string_view key, int value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;
    // Checkpoints the WAL into the database file.
    bool Save() override;

    // True when the file could only be read: writes then change this run's copy alone.
    bool IsReadOnly() const { return m_readOnly; }

private:
    // Takes ownership of the open database; nullptr (after logging) when its queries do not compile.
    static std::unique_ptr<SqliteKeyValueStore> Adopt(const std::filesystem::path& file, sqlite3* database, bool readOnly);
    // Takes ownership of the open database.
    SqliteKeyValueStore(std::filesystem::path file, sqlite3* database, bool readOnly);
    bool PrepareStatements();
    // Steps the value lookup for a key; true when a row was found.
    bool FindValue(std::string_view key) const;
    // The kind of the row FindValue found.
    ValueKind FoundKind() const;
    // Binds the key, runs the statement and logs when either step or the value's binding failed.
    bool RunWrite(SqliteStatement& statement, std::string_view key, bool valueBound) const;
    void LogFailure(std::string_view action, std::string_view key) const;

    std::filesystem::path m_file;
    sqlite3* m_database;
    bool m_readOnly;
    std::unique_ptr<SqliteStatement> m_selectValue;
    std::unique_ptr<SqliteStatement> m_deleteAll;
    std::unique_ptr<SqliteStatement> m_upsertValue;
    std::unique_ptr<SqliteStatement> m_deleteValue;
    std::unique_ptr<SqliteStatement> m_selectKeys;
};

} // namespace engine
