#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/IAnalytics.h"
#include "platform/ServiceOptions.h"

namespace engine {

// Test fake: keeps every record in order, answers remote reads from a map the test fills, and
// records each remote read with the answer it got.
class RecordingAnalytics : public IAnalytics {
  public:
    struct RemoteRead {
        std::string key;
        int defaultValue = 0;
        int result = 0;
    };

    RemoteValues remote;

    using IAnalytics::CustomEvent;
    void CustomEvent(std::string_view name, int32_t level, const AnalyticsParams& params) override;
    void Transaction(std::string_view currency, int32_t level, int64_t amount, int64_t balance,
                     std::string_view source) override;
    void LevelStarted(int32_t level, const AnalyticsParams& params) override;
    void LevelCompleted(int32_t level, const AnalyticsParams& params) override;
    int RemoteInt(std::string_view key, int defaultValue) override;

    const std::vector<AnalyticsRecord>& Records() const { return records_; }
    // Telemetry lines of the records, as the desktop service would write them.
    std::vector<std::string> Lines() const;
    // Custom events of that name.
    std::vector<AnalyticsRecord> Events(std::string_view name) const;
    const AnalyticsRecord* Last() const { return records_.empty() ? nullptr : &records_.back(); }
    const std::vector<RemoteRead>& RemoteReads() const { return remoteReads_; }
    void Clear();

  private:
    std::vector<AnalyticsRecord> records_;
    std::vector<RemoteRead> remoteReads_;
};

}  // namespace engine
