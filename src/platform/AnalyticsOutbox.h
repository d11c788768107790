#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/SqliteDatabase.h"

namespace engine {

// Analytics records waiting for delivery, one telemetry line a row, in a table beside the stored
// preferences ("analytics_outbox" in prefs.sqlite). Each Append is committed before it returns but
// does not wait for the disk: the next preference save (which does wait) or checkpoint takes the
// rows written before it along, so a crash may lose the latest records and never a preference.
// Nothing delivers them in this game (the service is simulated); a delivery step would read
// Pending and Remove what was sent. At open the oldest rows beyond kMaxRows are dropped.
class AnalyticsOutbox {
  public:
    static constexpr int64_t kMaxRows = 100000;

    struct Entry {
        int64_t id = 0;
        std::string line;
    };

    // nullptr (and an error) when the table cannot be made.
    static std::shared_ptr<AnalyticsOutbox> Open(std::shared_ptr<SqliteDatabase> db, std::string* error);

    bool Append(const std::string& line);
    int64_t Count();
    std::vector<Entry> Pending(int limit);
    // Removes every entry up to and including id.
    bool Remove(int64_t upToId);

  private:
    explicit AnalyticsOutbox(std::shared_ptr<SqliteDatabase> db) : db_(std::move(db)) {}

    std::shared_ptr<SqliteDatabase> db_;
    SqliteStatement insert_;
    std::string waitingSync_;  // the connection's own "synchronous" level, put back after each row
};

}  // namespace engine
