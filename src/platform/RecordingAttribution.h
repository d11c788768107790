#pragma once

#include <string>
#include <vector>

#include "platform/IAttribution.h"

namespace engine {

// Test fake: keeps the tracked tokens in order.
class RecordingAttribution : public IAttribution {
  public:
    void TrackEvent(std::string_view token) override { tokens_.emplace_back(token); }
    const std::vector<std::string>& Tokens() const { return tokens_; }
    void Clear() { tokens_.clear(); }

  private:
    std::vector<std::string> tokens_;
};

}  // namespace engine
