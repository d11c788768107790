#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/AnalyticsOutbox.h"
#include "platform/IAnalytics.h"
#include "platform/ServiceOptions.h"

namespace engine {

// The desktop analytics service: every record becomes one telemetry line (AnalyticsRecord), written
// to the --telemetry file (flushed per line) and appended to the durable outbox beside the stored
// preferences. Remote values are fixed at construction (--remote, --remote-file).
class TelemetryAnalytics : public IAnalytics {
  public:
    explicit TelemetryAnalytics(RemoteValues remote);
    ~TelemetryAnalytics() override;
    TelemetryAnalytics(const TelemetryAnalytics&) = delete;
    TelemetryAnalytics& operator=(const TelemetryAnalytics&) = delete;

    // Truncates and opens the file; false and an error naming it when it cannot be written.
    bool OpenTelemetryFile(const std::string& path, std::string* error);
    void SetOutbox(std::shared_ptr<AnalyticsOutbox> outbox) { outbox_ = std::move(outbox); }
    const std::shared_ptr<AnalyticsOutbox>& Outbox() const { return outbox_; }

    using IAnalytics::CustomEvent;
    void CustomEvent(std::string_view name, int32_t level, const AnalyticsParams& params) override;
    void Transaction(std::string_view currency, int32_t level, int64_t amount, int64_t balance,
                     std::string_view source) override;
    void LevelStarted(int32_t level, const AnalyticsParams& params) override;
    void LevelCompleted(int32_t level, const AnalyticsParams& params) override;
    int RemoteInt(std::string_view key, int defaultValue) override;

    const RemoteValues& Remote() const { return remote_; }

  private:
    void Send(const AnalyticsRecord& record);

    RemoteValues remote_;
    std::FILE* file_ = nullptr;
    std::string filePath_;
    bool fileErrorReported_ = false;
    std::shared_ptr<AnalyticsOutbox> outbox_;
};

}  // namespace engine
