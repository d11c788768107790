#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteDatabase;

// One prepared statement. Move-only; finalised on destruction. Bind indexes start at 1, column
// indexes at 0 (SQLite's own convention).
class SqliteStatement {
  public:
    enum class StepResult { Row, Done, Error };

    SqliteStatement() = default;
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    bool Valid() const { return stmt_ != nullptr; }

    SqliteStatement& Bind(int index, int64_t value);
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& BindNull(int index);

    // A failed step leaves the statement reset, so the next use starts clean.
    StepResult Step();
    // Steps to the end; true when no step failed.
    bool Run();
    void Reset();

    // Column type as SQLite reports it: SQLITE_INTEGER, SQLITE_TEXT, ...
    int ColumnType(int column) const;
    int64_t ColumnInt64(int column) const;
    std::string ColumnText(int column) const;

  private:
    friend class SqliteDatabase;
    SqliteStatement(sqlite3_stmt* stmt, sqlite3* db) : stmt_(stmt), db_(db) {}

    sqlite3_stmt* stmt_ = nullptr;
    sqlite3* db_ = nullptr;
};

// A small RAII wrapper over one SQLite connection. All use is on the main thread.
class SqliteDatabase {
  public:
    // Opens (creating when missing) a database file, or ":memory:". nullptr and an error text when
    // the file cannot be opened at all; a file that opens but is damaged is found by QuickCheck.
    static std::shared_ptr<SqliteDatabase> Open(const std::string& path, std::string* error);
    // Opens an existing file for reading only, changing nothing on disk. A file on read-only media
    // or a full disk, where even the WAL's shared-memory file cannot be made, is read without it
    // (what a killed run left in the WAL is then not seen, but stays on disk for a later run).
    static std::shared_ptr<SqliteDatabase> OpenReadOnly(const std::string& path, std::string* error);

    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase();

    const std::string& Path() const { return path_; }
    sqlite3* Handle() const { return db_; }
    std::string LastError() const;
    // Extended result code of the last failed call (SQLITE_BUSY, SQLITE_NOTADB...).
    int LastErrorCode() const;
    void SetBusyTimeout(int milliseconds);
    // True when SQLite opened the file for reading only (a write-protected file).
    bool ReadOnly() const;

    // Runs one or more statements without results.
    bool Exec(std::string_view sql, std::string* error = nullptr);
    // An invalid statement and an error text when the SQL does not prepare.
    SqliteStatement Prepare(std::string_view sql, std::string* error = nullptr);

    // "PRAGMA quick_check": true when the file is a sound database. reason gets SQLite's words;
    // damaged tells a check that found faults in the file from one that could not run.
    bool QuickCheck(std::string* reason, bool* damaged = nullptr);
    // Reads a one-value pragma (journal_mode, user_version...) as text; empty on failure.
    std::string PragmaValue(std::string_view pragma);

  private:
    SqliteDatabase(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

    sqlite3* db_ = nullptr;
    std::string path_;
};

}  // namespace engine
