#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SqliteDatabase.h"

namespace engine {

// One stored preference: an integer or a text.
struct PrefsValue {
    enum class Kind { Int, String };
    Kind kind = Kind::Int;
    int64_t intValue = 0;
    std::string text;

    bool operator==(const PrefsValue&) const = default;
};

// What opening a store found. A file SQLite finds damaged is never replaced silently: it is
// renamed aside (keptAs), the one-line message says why, and the store starts empty. A sound file
// that cannot be written (full disk, read-only media or file) is never moved: its values are used
// and nothing is saved.
struct PrefsOpenReport {
    enum class Outcome {
        Opened,     // the file was sound (or new)
        Recovered,  // the file was damaged or unreadable: kept aside, a new empty file is in use
        ReadOnly,   // the file cannot be written: its values are in use, kept only for the run
        InMemory,   // no file could be used (in use by another program, folder not writable...):
                    // the store is empty and nothing is kept after the run
    };
    Outcome outcome = Outcome::Opened;
    std::string message;  // one line, empty when Opened
    std::string keptAs;   // where the damaged file went, when Recovered

    bool ok() const { return outcome == Outcome::Opened; }
};

// Integer and string values by key, kept in an SQLite file (WAL journal, synchronous=FULL): every
// change is committed and on disk when the call returns, so a process killed right after a set
// keeps the value. Reads come from an in-memory copy loaded at open. Main thread only.
class PrefsStore {
  public:
    static constexpr int kSchemaVersion = 1;

    // Opens or creates the file; never fails: a damaged file is kept aside (see PrefsOpenReport) and
    // the report's message is also written to the log as an error.
    static std::unique_ptr<PrefsStore> Open(const std::string& path, PrefsOpenReport* report = nullptr);
    // A store that lives only as long as the process (tests, or nothing opened yet).
    static std::unique_ptr<PrefsStore> OpenInMemory();

    ~PrefsStore();

    // A missing key, or a key holding the other kind, reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    const PrefsValue* Find(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    // False (and an error in the log) when the value could not be written to the file; the value
    // still holds for the rest of the run.
    bool SetInt(std::string_view key, int value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Every entry, ordered by key.
    const std::map<std::string, PrefsValue, std::less<>>& Entries() const { return values_; }

    // False while progress is not reaching the file: the file could not be written at open, or
    // the last write of some key failed (a full disk); true again once every such key is stored.
    bool Saving() const;
    // One line for the player saying that progress is not being saved, and why; "" while saving.
    std::string NotSavingLine() const;

    // "" for an in-memory store.
    const std::string& Path() const { return path_; }
    bool Persistent() const { return !path_.empty(); }
    // The connection, shared with whoever keeps tables beside the preferences (the analytics outbox).
    const std::shared_ptr<SqliteDatabase>& Database() const { return db_; }

  private:
    PrefsStore() = default;
    bool Prepare(std::shared_ptr<SqliteDatabase> db, std::string* error);
    bool Write(std::string_view key, const PrefsValue& value);
    void ReportWriteFailure(std::string_view what);
    void Track(std::string_view key, bool stored);
    static std::unique_ptr<PrefsStore> InMemoryWithLine(PrefsOpenReport& out, std::string message);
    static std::unique_ptr<PrefsStore> OpenUnwritable(const std::string& path, const std::string& why,
                                                      PrefsOpenReport& out);

    std::shared_ptr<SqliteDatabase> db_;
    SqliteStatement upsert_, erase_, eraseAll_;
    std::string path_;
    std::map<std::string, PrefsValue, std::less<>> values_;
    std::set<std::string, std::less<>> unsaved_;  // keys whose value in memory is not in the file
    std::string notSaving_;                       // why nothing reaches a file, for the whole run
};

}  // namespace engine
