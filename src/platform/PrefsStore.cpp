#include "platform/PrefsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;

bool IsBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &tm);
    return buffer;
}

// Renames the file and its -wal/-shm companions to "<path>.damaged-<time>[-n]". Returns the new
// name of the main file, or "" when it could not be moved.
std::string MoveAside(const std::string& path, std::string* error) {
    std::error_code ec;
    std::string base = path + ".damaged-" + Timestamp();
    std::string target = base;
    for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        if (error) *error = ec.message();
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, target + suffix, ignored);
    }
    return target;
}

// Why a file could not be used. Only a file SQLite finds damaged (or that is not a store at all)
// may be moved aside: a sound store on a full disk or read-only media fails with I/O, read-only or
// cannot-open codes, and moving it would lose the player's progress.
struct OpenFault {
    int code = SQLITE_OK;
    bool damaged = false;
    std::string reason;
};

bool IsDamageCode(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Sets the connection up for durable single-statement commits and checks that the file is sound.
// Returns false with the fault when it is not usable.
bool CheckAndConfigure(SqliteDatabase& db, OpenFault* fault) {
    auto failed = [&](std::string reason) {
        fault->code = db.LastErrorCode();
        fault->damaged = fault->damaged || IsDamageCode(fault->code);
        fault->reason = std::move(reason);
        return false;
    };
    db.SetBusyTimeout(kBusyTimeoutMs);
    std::string reason;
    if (!db.QuickCheck(&reason, &fault->damaged)) return failed(reason);
    std::string version = db.PragmaValue("user_version");
    if (version.empty()) return failed(db.LastError());
    int v = std::atoi(version.c_str());
    if (v > PrefsStore::kSchemaVersion) {
        fault->code = SQLITE_ERROR;
        fault->damaged = true;  // not this game's to read or write
        fault->reason = "written by a newer version of the game (schema " + version + ")";
        return false;
    }
    // A write-protected file opens for reading only; nothing below could change it.
    if (db.ReadOnly()) {
        fault->code = SQLITE_READONLY;
        fault->reason = "the file is read-only";
        return false;
    }
    // Only now is the file changed at all (the WAL switch rewrites its header). Pragmas are per
    // connection: set them every time the file is opened.
    if (db.PragmaValue("journal_mode=WAL") != "wal" && db.Path() != ":memory:")
        return failed("cannot switch to the WAL journal: " + db.LastError());
    if (!db.Exec("PRAGMA synchronous=FULL", &reason)) return failed(reason);
    // Version 0 is a new file (or one from before versions): make the schema. A current file is
    // only read here, so opening never waits for another program's write lock.
    if (v < PrefsStore::kSchemaVersion &&
        !db.Exec("BEGIN IMMEDIATE;"
                 "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                 "PRAGMA user_version = 1;"
                 "COMMIT;",
                 &reason)) {
        failed(reason);
        db.Exec("ROLLBACK");
        return false;
    }
    return true;
}

bool IsNotAFile(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec) && !fs::is_regular_file(path, ec);
}

}  // namespace

PrefsStore::~PrefsStore() = default;

bool PrefsStore::Prepare(std::shared_ptr<SqliteDatabase> db, std::string* error) {
    SqliteStatement all = db->Prepare("SELECT key, value FROM prefs", error);
    if (!all.Valid()) return false;
    std::map<std::string, PrefsValue, std::less<>> values;
    for (;;) {
        auto r = all.Step();
        if (r == SqliteStatement::StepResult::Done) break;
        if (r == SqliteStatement::StepResult::Error) {
            if (error) *error = db->LastError();
            return false;
        }
        PrefsValue value;
        switch (all.ColumnType(1)) {
            case SQLITE_INTEGER:
                value.kind = PrefsValue::Kind::Int;
                value.intValue = all.ColumnInt64(1);
                break;
            case SQLITE_TEXT:
                value.kind = PrefsValue::Kind::String;
                value.text = all.ColumnText(1);
                break;
            default:
                // Written by another tool (real, blob, null): not a value this store can give back.
                Log::Warning("stored preferences: ignoring the key \"" + all.ColumnText(0) +
                             "\", which holds neither an integer nor a text");
                continue;
        }
        values.emplace(all.ColumnText(0), std::move(value));
    }
    upsert_ = db->Prepare(
        "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
        "excluded.value",
        error);
    erase_ = db->Prepare("DELETE FROM prefs WHERE key = ?1", error);
    eraseAll_ = db->Prepare("DELETE FROM prefs", error);
    if (!upsert_.Valid() || !erase_.Valid() || !eraseAll_.Valid()) return false;
    values_ = std::move(values);
    db_ = std::move(db);
    return true;
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    std::string error;
    auto db = SqliteDatabase::Open(":memory:", &error);
    OpenFault fault;
    if (db && CheckAndConfigure(*db, &fault) && store->Prepare(db, &error)) return store;
    // An in-memory database only fails without memory; keep working on the map alone.
    Log::Error("stored preferences: cannot create an in-memory store: " +
               (error.empty() ? fault.reason : error));
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::InMemoryWithLine(PrefsOpenReport& out, std::string message) {
    out.outcome = PrefsOpenReport::Outcome::InMemory;
    out.message = std::move(message);
    Log::Error(out.message);
    std::unique_ptr<PrefsStore> store = OpenInMemory();
    store->notSaving_ = out.message;
    return store;
}

// The store's values are read once and played on in memory; the file is left exactly as it was,
// so a later run with space or write access again finds the progress.
std::unique_ptr<PrefsStore> PrefsStore::OpenUnwritable(const std::string& path, const std::string& why,
                                                       PrefsOpenReport& out) {
    std::string error;
    auto db = SqliteDatabase::OpenReadOnly(path, &error);
    std::unique_ptr<PrefsStore> read(new PrefsStore());
    if (!db || !read->Prepare(db, &error))
        return InMemoryWithLine(
            out, "stored preferences: " + path + " cannot be written (" + why + ") nor read (" + error +
                     "); starting with empty preferences, and progress is not being saved");
    std::unique_ptr<PrefsStore> store = OpenInMemory();
    for (const auto& [key, value] : read->Entries()) store->Write(key, value);
    out.outcome = PrefsOpenReport::Outcome::ReadOnly;
    out.message = "stored preferences: " + path + " cannot be written (" + why +
                  "); playing on with what it holds, but progress is not being saved";
    Log::Error(out.message);
    store->notSaving_ = out.message;
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& path, PrefsOpenReport* report) {
    PrefsOpenReport local;
    PrefsOpenReport& out = report ? *report : local;
    out = {};

    std::error_code existsError;
    const bool existed = fs::exists(path, existsError);
    OpenFault fault;
    {
        std::unique_ptr<PrefsStore> store(new PrefsStore());
        auto db = SqliteDatabase::Open(path, &fault.reason);
        if (!db) fault.code = SQLITE_CANTOPEN;
        if (db && CheckAndConfigure(*db, &fault) && store->Prepare(db, &fault.reason)) {
            store->path_ = path;
            return store;
        }
        if (db && fault.code == SQLITE_OK) fault.code = db->LastErrorCode();
        fault.damaged = fault.damaged || IsDamageCode(fault.code);
    }  // the connection to the bad file is closed here, before the file is moved
    const std::string& reason = fault.reason;

    if (!existed)
        return InMemoryWithLine(out, "stored preferences: cannot create " + path + " (" + reason +
                                         "); starting with empty preferences that will not be kept");
    if (IsBusy(fault.code))
        return InMemoryWithLine(out, "stored preferences: " + path + " is in use by another program (" +
                                         reason + "); starting with empty preferences that will not be kept");
    if (!fault.damaged && !IsNotAFile(path)) return OpenUnwritable(path, reason, out);

    std::string moveError;
    std::string keptAs = MoveAside(path, &moveError);
    if (!keptAs.empty()) {
        std::string freshError;
        std::unique_ptr<PrefsStore> fresh(new PrefsStore());
        auto db = SqliteDatabase::Open(path, &freshError);
        OpenFault freshFault;
        if (db && CheckAndConfigure(*db, &freshFault) && fresh->Prepare(db, &freshError)) {
            fresh->path_ = path;
            out.outcome = PrefsOpenReport::Outcome::Recovered;
            out.keptAs = keptAs;
            out.message = "stored preferences: " + path + " is damaged or unreadable (" + reason +
                          "); kept it as " + keptAs + " and started with empty preferences";
            Log::Error(out.message);
            return fresh;
        }
        if (freshError.empty()) freshError = freshFault.reason;
        out.keptAs = keptAs;
        return InMemoryWithLine(out, "stored preferences: " + path + " is damaged or unreadable (" + reason +
                                         "); kept it as " + keptAs + ", but a new file cannot be created (" +
                                         freshError +
                                         "); starting with empty preferences that will not be kept");
    }
    return InMemoryWithLine(out, "stored preferences: " + path + " is damaged or unreadable (" + reason +
                                     ") and cannot be moved aside (" + moveError +
                                     "); starting with empty preferences that will not be kept");
}

const PrefsValue* PrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const PrefsValue* v = Find(key);
    if (!v || v->kind != PrefsValue::Kind::Int) return defaultValue;
    if (v->intValue > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v->intValue < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v->intValue);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PrefsValue* v = Find(key);
    if (!v || v->kind != PrefsValue::Kind::String) return std::string(defaultValue);
    return v->text;
}

bool PrefsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PrefsStore::ReportWriteFailure(std::string_view what) {
    std::string line = "stored preferences: cannot " + std::string(what) + " in " +
                       (path_.empty() ? ":memory:" : path_) + ": " +
                       (db_ ? db_->LastError() : std::string("no database"));
    // The first failure of a run of them says what it means for the player; the rest only log.
    if (unsaved_.empty()) line += "; progress is not being saved";
    Log::Error(line);
}

void PrefsStore::Track(std::string_view key, bool stored) {
    if (stored) {
        if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
    } else {
        unsaved_.emplace(key);
    }
}

bool PrefsStore::Saving() const {
    return notSaving_.empty() && unsaved_.empty();
}

std::string PrefsStore::NotSavingLine() const {
    if (!notSaving_.empty()) return notSaving_;
    if (unsaved_.empty()) return {};
    return "stored preferences: " + path_ + " cannot be written: progress is not being saved";
}

bool PrefsStore::Write(std::string_view key, const PrefsValue& value) {
    auto it = values_.find(key);
    // Already stored: spare a commit (a value that failed to reach the file is tried again).
    if (it != values_.end() && it->second == value && !unsaved_.contains(key)) return true;
    bool ok = true;
    if (db_) {
        upsert_.Bind(1, key);
        if (value.kind == PrefsValue::Kind::Int)
            upsert_.Bind(2, value.intValue);
        else
            upsert_.Bind(2, value.text);
        ok = upsert_.Run();
        if (!ok) ReportWriteFailure("store the key \"" + std::string(key) + "\"");
        Track(key, ok);
    }
    if (it != values_.end())
        it->second = value;
    else
        values_.emplace(std::string(key), value);
    return ok;
}

bool PrefsStore::SetInt(std::string_view key, int value) {
    PrefsValue v;
    v.kind = PrefsValue::Kind::Int;
    v.intValue = value;
    return Write(key, v);
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    PrefsValue v;
    v.kind = PrefsValue::Kind::String;
    v.text = std::string(value);
    return Write(key, v);
}

bool PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return true;
    bool ok = true;
    if (db_) {
        erase_.Bind(1, key);
        ok = erase_.Run();
        if (!ok) ReportWriteFailure("delete the key \"" + std::string(key) + "\"");
        Track(key, ok);
    }
    values_.erase(it);
    return ok;
}

bool PrefsStore::DeleteAll() {
    bool ok = true;
    if (db_) {
        ok = eraseAll_.Run();
        if (!ok) ReportWriteFailure("delete all preferences");
        if (ok)
            unsaved_.clear();
        else
            unsaved_.emplace("");  // the file still holds every key
    }
    values_.clear();
    return ok;
}

}  // namespace engine
