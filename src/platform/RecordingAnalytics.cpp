/*
 * Stores analytics calls in memory so that a test can inspect them afterwards. Each reporting
 * method builds one record of its own kind and appends it to a shared list, which Lines and Events
 * read back. Remote reads go to a separate list, so they do not show up among the records.
 */
#include "platform/RecordingAnalytics.h"

namespace engine {

void RecordingAnalytics::CustomEvent(std::string_view name, int32_t level, const AnalyticsParams& params) {
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::Custom;
    // The view may point at text that ends with the call, so the record keeps its own string.
    r.name = std::string(name);
    r.level = level;
    r.params = params;
    records_.push_back(std::move(r));
}

void RecordingAnalytics::Transaction(std::string_view currency, int32_t level, int64_t amount,
                                     int64_t balance, std::string_view source) {
    // name and params keep their defaults here; a transaction is described by its currency,
    // amount, balance and source.
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::Transaction;
    r.currency = std::string(currency);
    r.level = level;
    r.amount = amount;
    r.balance = balance;
    r.source = std::string(source);
    records_.push_back(std::move(r));
}

void RecordingAnalytics::LevelStarted(int32_t level, const AnalyticsParams& params) {
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::LevelStarted;
    r.level = level;
    r.params = params;
    records_.push_back(std::move(r));
}

void RecordingAnalytics::LevelCompleted(int32_t level, const AnalyticsParams& params) {
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::LevelCompleted;
    r.level = level;
    r.params = params;
    records_.push_back(std::move(r));
}

int RecordingAnalytics::RemoteInt(std::string_view key, int defaultValue) {
    auto it = remote.find(key);
    int result = it == remote.end() ? defaultValue : it->second;
    // Logged whether or not the key was found. A result equal to defaultValue does not prove the
    // key was missing, as the map may hold that same number.
    remoteReads_.push_back({std::string(key), defaultValue, result});
    return result;
}

std::vector<std::string> RecordingAnalytics::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(records_.size());
    for (const auto& r : records_) lines.push_back(r.ToJsonLine());
    return lines;
}

// Returns copies, which stay valid after Clear. Level and transaction records are skipped whatever
// name is asked for.
std::vector<AnalyticsRecord> RecordingAnalytics::Events(std::string_view name) const {
    std::vector<AnalyticsRecord> found;
    for (const auto& r : records_)
        if (r.kind == AnalyticsRecord::Kind::Custom && r.name == name) found.push_back(r);
    return found;
}

// The remote map is kept, so the configured answers still apply after a clear.
void RecordingAnalytics::Clear() {
    records_.clear();
    remoteReads_.clear();
}

}  // namespace engine
