#pragma once

#include <cstdint>
#include <string_view>

#include "platform/AnalyticsRecord.h"

namespace engine {

// Analytics and remote-configuration service. Sending never fails from the
// game's point of view. Main thread only.
class IAnalytics {
  public:
    // The service's own start scene: the first scene opens it after 2 s and it hands
    // control to the game's start-up scene. Its builder lives with the scene content.
    static constexpr const char* kStartScene = "zemblo_scene";

    virtual ~IAnalytics() = default;

    virtual void CustomEvent(std::string_view name, int32_t level, const AnalyticsParams& params) = 0;
    void CustomEvent(std::string_view name, int32_t level) { CustomEvent(name, level, AnalyticsParams{}); }
    // amount is signed (a purchase is negative); balance is the money after the change.
    virtual void Transaction(std::string_view currency, int32_t level, int64_t amount, int64_t balance,
                             std::string_view source) = 0;
    virtual void LevelStarted(int32_t level, const AnalyticsParams& params) = 0;
    virtual void LevelCompleted(int32_t level, const AnalyticsParams& params) = 0;

    // The remote-configuration integer of key, or defaultValue when the key was not delivered.
    virtual int RemoteInt(std::string_view key, int defaultValue) = 0;
};

}  // namespace engine
