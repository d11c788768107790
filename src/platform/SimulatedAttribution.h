#pragma once

#include <map>
#include <string>

#include "platform/IAttribution.h"

namespace engine {

// The desktop attribution service: nothing is sent; each event is written to the trace as
// {"event":"attribution","name":<the token's name in the settings, or null>,"known":bool}. The
// token itself is not written.
class SimulatedAttribution : public IAttribution {
  public:
    // name → token, as in ServiceSettings::attributionTokens.
    explicit SimulatedAttribution(std::map<std::string, std::string> tokens) : tokens_(std::move(tokens)) {}

    void TrackEvent(std::string_view token) override;
    int TrackedCount() const { return tracked_; }

  private:
    std::map<std::string, std::string> tokens_;
    int tracked_ = 0;
};

}  // namespace engine
