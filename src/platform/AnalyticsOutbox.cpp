/*
 * Keeps telemetry lines in a SQLite table until they are removed. Open hands out an outbox only
 * once the table and the insert statement exist, and notes whether commits on this connection wait
 * for the disk, which Append then relaxes around its own row. Pending and Remove work together
 * through the ids: rows come out oldest first, and the last id handled clears everything up to it.
 */
#include "platform/AnalyticsOutbox.h"

#include <sqlite3.h>

#include "platform/Log.h"

namespace engine {

std::shared_ptr<AnalyticsOutbox> AnalyticsOutbox::Open(std::shared_ptr<SqliteDatabase> db,
                                                       std::string* error) {
    if (!db) {
        if (error) *error = "no database for the analytics outbox";
        return nullptr;
    }
    // AUTOINCREMENT never gives out the id of a removed row again, so a Remove up to an id already
    // read cannot reach a record added later.
    if (!db->Exec("CREATE TABLE IF NOT EXISTS analytics_outbox(id INTEGER PRIMARY KEY AUTOINCREMENT, "
                  "line TEXT NOT NULL)",
                  error))
        return nullptr;
    // Trims by id, not by counting: with a highest id of 100500, ids up to 500 go. In an empty
    // table MAX is NULL and no row matches. The result is not tested, so a failed trim does not
    // stop Open.
    db->Exec("DELETE FROM analytics_outbox WHERE id <= (SELECT MAX(id) FROM analytics_outbox) - " +
             std::to_string(kMaxRows));
    std::shared_ptr<AnalyticsOutbox> outbox(new AnalyticsOutbox(db));
    outbox->insert_ = db->Prepare("INSERT INTO analytics_outbox(line) VALUES(?1)", error);
    if (!outbox->insert_.Valid()) return nullptr;
    // 2 FULL and 3 EXTRA wait for the disk on every commit; NORMAL (1) in a WAL journal waits
    // only at checkpoints, and keeps the file sound.
    const std::string level = db->PragmaValue("synchronous");
    // Left empty at other levels, which tells Append to leave the setting alone.
    if (level == "2" || level == "3") outbox->waitingSync_ = level;
    return outbox;
}

bool AnalyticsOutbox::Append(const std::string& line) {
    insert_.Bind(1, line);
    // Inside someone's transaction the level cannot change, and the commit is theirs anyway.
    const bool ownCommit = !waitingSync_.empty() && sqlite3_get_autocommit(db_->Handle()) != 0;
    if (ownCommit) db_->Exec("PRAGMA synchronous=NORMAL");
    const bool stored = insert_.Run();
    // Restored before the result is looked at, so a failed insert does not leave other writes on
    // this connection at NORMAL.
    if (ownCommit) db_->Exec("PRAGMA synchronous=" + waitingSync_);
    if (stored) return true;
    Log::Error("analytics outbox: cannot store a record: " + db_->LastError());
    return false;
}

int64_t AnalyticsOutbox::Count() {
    SqliteStatement s = db_->Prepare("SELECT COUNT(*) FROM analytics_outbox");
    if (s.Step() != SqliteStatement::StepResult::Row) return 0;
    return s.ColumnInt64(0);
}

std::vector<AnalyticsOutbox::Entry> AnalyticsOutbox::Pending(int limit) {
    std::vector<Entry> entries;
    SqliteStatement s = db_->Prepare("SELECT id, line FROM analytics_outbox ORDER BY id LIMIT ?1");
    s.Bind(1, static_cast<int64_t>(limit));
    while (s.Step() == SqliteStatement::StepResult::Row)
        entries.push_back({s.ColumnInt64(0), s.ColumnText(1)});
    return entries;
}

bool AnalyticsOutbox::Remove(int64_t upToId) {
    SqliteStatement s = db_->Prepare("DELETE FROM analytics_outbox WHERE id <= ?1");
    s.Bind(1, upToId);
    return s.Run();
}

}  // namespace engine
