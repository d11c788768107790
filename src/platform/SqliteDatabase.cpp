/*
 * Wraps SQLite's C handles so that destructors release connections and prepared statements. A
 * caller opens a connection, prepares a statement from it, binds values, steps, and reads the
 * columns of the current row. Failures come back as return values, with an optional error text
 * from the calls that open, run or prepare. A statement that did not prepare stays empty: binding
 * does nothing, stepping returns Error, and columns read as SQLITE_NULL, zero or empty text.
 * Statements hold the raw connection pointer and do not keep the SqliteDatabase object alive.
 */
#include "platform/SqliteDatabase.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

// The source is left empty, so its destructor finalises nothing and the handle has one owner.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), db_(std::exchange(other.db_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // The old handle is finalised before it is overwritten. Without the self-assignment test,
        // a statement moved onto itself would finalise the handle it is meant to keep.
        if (stmt_) sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

SqliteStatement::~SqliteStatement() {
    if (stmt_) sqlite3_finalize(stmt_);
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    if (stmt_) sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view may end before
    // Step. With the size given, no terminating zero is needed.
    if (stmt_) sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    if (stmt_) sqlite3_bind_null(stmt_, index);
    return *this;
}

SqliteStatement::StepResult SqliteStatement::Step() {
    if (!stmt_) return StepResult::Error;
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return StepResult::Row;
    if (rc == SQLITE_DONE) return StepResult::Done;
    // Bindings survive this reset; only Reset clears them.
    sqlite3_reset(stmt_);
    return StepResult::Error;
}

// Rows are discarded. The closing Reset also clears the bindings, so a statement used in a loop
// must be bound again before each Run.
bool SqliteStatement::Run() {
    StepResult r;
    while ((r = Step()) == StepResult::Row) {
    }
    bool ok = r == StepResult::Done;
    Reset();
    return ok;
}

void SqliteStatement::Reset() {
    if (!stmt_) return;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::ColumnType(int column) const {
    return stmt_ ? sqlite3_column_type(stmt_, column) : SQLITE_NULL;
}

int64_t SqliteStatement::ColumnInt64(int column) const {
    return stmt_ ? sqlite3_column_int64(stmt_, column) : 0;
}

std::string SqliteStatement::ColumnText(int column) const {
    if (!stmt_) return {};
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    // Must come after sqlite3_column_text, which may convert the value to UTF-8: the count is then
    // that of the converted text. Using the count also keeps zero bytes inside the text.
    int size = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

std::shared_ptr<SqliteDatabase> SqliteDatabase::Open(const std::string& path, std::string* error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, so the message is read
        // from it before it is closed. Without a connection the text comes from the result code.
        if (error) *error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    return std::shared_ptr<SqliteDatabase>(new SqliteDatabase(db, path));
}

namespace {

// A file name as an SQLite URI path: the characters a URI gives a meaning are escaped.
std::string UriPath(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        // '%' is escaped too, or a name that already holds "%23" would be decoded to '#'. For
        // example, "a#1.db" becomes "file:a%231.db".
        if (c == '%' || c == '?' || c == '#') {
            constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri;
}

}  // namespace

std::shared_ptr<SqliteDatabase> SqliteDatabase::OpenReadOnly(const std::string& path, std::string* error) {
    std::string firstError;
    // The plain read-only try comes first because it can see the WAL. With immutable=1 SQLite
    // skips locking and the WAL, so that is tried only after the first has failed.
    for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2((UriPath(path) + query).c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        // Opening is lazy: only a first read shows whether the file can be read this way.
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            return std::shared_ptr<SqliteDatabase>(new SqliteDatabase(db, path));
        }
        // When both tries fail, the caller gets the reason for the first one.
        if (firstError.empty()) firstError = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
    }
    if (error) *error = firstError;
    return nullptr;
}

bool SqliteDatabase::ReadOnly() const {
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

SqliteDatabase::~SqliteDatabase() {
    // Statements are owned by their users; close_v2 defers the close until the last one goes.
    if (db_) sqlite3_close_v2(db_);
}

std::string SqliteDatabase::LastError() const {
    return db_ ? sqlite3_errmsg(db_) : "no database";
}

int SqliteDatabase::LastErrorCode() const {
    return db_ ? sqlite3_extended_errcode(db_) : SQLITE_ERROR;
}

void SqliteDatabase::SetBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(db_, milliseconds);
}

bool SqliteDatabase::Exec(std::string_view sql, std::string* error) {
    // sqlite3_exec needs a zero-terminated string, which a view does not promise.
    std::string text(sql);
    char* message = nullptr;
    int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // The message is allocated by SQLite, so it is copied out before sqlite3_free, which
        // accepts null.
        if (error) *error = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        return false;
    }
    return true;
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql, std::string* error) {
    sqlite3_stmt* stmt = nullptr;
    // Only the first statement in sql is compiled, as no tail pointer is taken. The persistent
    // flag is a hint that the statement will be kept and reused.
    int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                &stmt, nullptr);
    if (rc != SQLITE_OK) {
        if (error) *error = sqlite3_errmsg(db_);
        sqlite3_finalize(stmt);
        return {};
    }
    return SqliteStatement(stmt, db_);
}

// damaged becomes true only when the check ran to its end and reported faults. A failed prepare or
// step returns false with damaged still false.
bool SqliteDatabase::QuickCheck(std::string* reason, bool* damaged) {
    if (damaged) *damaged = false;
    std::string error;
    SqliteStatement check = Prepare("PRAGMA quick_check", &error);
    if (!check.Valid()) {
        if (reason) *reason = error;
        return false;
    }
    std::string problems;
    for (;;) {
        auto r = check.Step();
        if (r == SqliteStatement::StepResult::Done) break;
        if (r == SqliteStatement::StepResult::Error) {
            if (reason) *reason = LastError();
            return false;
        }
        std::string line = check.ColumnText(0);
        // A sound file gives the single row "ok"; otherwise the rows describe faults, which are
        // joined with "; ".
        if (line == "ok") continue;
        if (!problems.empty()) problems += "; ";
        problems += line;
    }
    if (!problems.empty()) {
        if (reason) *reason = problems;
        if (damaged) *damaged = true;
        return false;
    }
    return true;
}

std::string SqliteDatabase::PragmaValue(std::string_view pragma) {
    SqliteStatement s = Prepare("PRAGMA " + std::string(pragma));
    if (!s.Valid() || s.Step() != SqliteStatement::StepResult::Row) return {};
    return s.ColumnText(0);
}

}  // namespace engine
