#pragma once

#include "platform/Component.h"

namespace content {

// Stands in for the analytics service's own start scene: it hands over to the game's start-up
// scene on its first frame, as the service does once it is set up.
class AnalyticsStartScene : public engine::Component {
  public:
    static constexpr const char* kStartupScene = "Loading";

    void Start() override;
};

}  // namespace content
