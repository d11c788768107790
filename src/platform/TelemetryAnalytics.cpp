/*
 * Turns each analytics call into a record, and each record into one JSON line that Send passes to
 * the outbox and the telemetry file. Either destination may be absent, and the other still gets
 * the line. Remote values take no part in this path; they are looked up in a map that is set at
 * construction.
 */
#include "platform/TelemetryAnalytics.h"

#include "platform/Log.h"

namespace engine {

TelemetryAnalytics::TelemetryAnalytics(RemoteValues remote) : remote_(std::move(remote)) {}

TelemetryAnalytics::~TelemetryAnalytics() {
    if (file_) std::fclose(file_);
}

// The new file is opened before the old one is closed, so a failure leaves the current file in
// use. Success also allows one new write error to be reported.
bool TelemetryAnalytics::OpenTelemetryFile(const std::string& path, std::string* error) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        if (error) *error = "--telemetry " + path + ": cannot write the file";
        return false;
    }
    if (file_) std::fclose(file_);
    file_ = f;
    filePath_ = path;
    fileErrorReported_ = false;
    return true;
}

void TelemetryAnalytics::Send(const AnalyticsRecord& record) {
    std::string line = record.ToJsonLine();
    // The outbox gets the line without the newline that the file needs.
    if (outbox_) outbox_->Append(line);
    if (!file_) return;
    line += '\n';
    bool ok = std::fwrite(line.data(), 1, line.size(), file_) == line.size();
    // fflush stands on the left of && so that it runs even after a short write.
    ok = std::fflush(file_) == 0 && ok;
    // One message per opened file: later lines are still tried, but a full disk does not log an
    // error for each of them.
    if (!ok && !fileErrorReported_) {
        fileErrorReported_ = true;
        Log::Error("telemetry: cannot write to " + filePath_);
    }
}

void TelemetryAnalytics::CustomEvent(std::string_view name, int32_t level, const AnalyticsParams& params) {
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::Custom;
    r.name = std::string(name);
    r.level = level;
    r.params = params;
    Send(r);
}

void TelemetryAnalytics::Transaction(std::string_view currency, int32_t level, int64_t amount,
                                     int64_t balance, std::string_view source) {
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::Transaction;
    r.currency = std::string(currency);
    r.level = level;
    r.amount = amount;
    r.balance = balance;
    r.source = std::string(source);
    Send(r);
}

void TelemetryAnalytics::LevelStarted(int32_t level, const AnalyticsParams& params) {
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::LevelStarted;
    r.level = level;
    r.params = params;
    Send(r);
}

void TelemetryAnalytics::LevelCompleted(int32_t level, const AnalyticsParams& params) {
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::LevelCompleted;
    r.level = level;
    r.params = params;
    Send(r);
}

int TelemetryAnalytics::RemoteInt(std::string_view key, int defaultValue) {
    auto it = remote_.find(key);
    return it == remote_.end() ? defaultValue : it->second;
}

}  // namespace engine
