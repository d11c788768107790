#pragma once

#include <string_view>

namespace engine {

// Attribution service: track one event by its token (tokens come from assets/services.json,
// ServiceSettings::attributionTokens). Main thread only.
class IAttribution {
  public:
    virtual ~IAttribution() = default;
    virtual void TrackEvent(std::string_view token) = 0;
};

}  // namespace engine
