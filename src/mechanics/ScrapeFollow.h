#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"

class LaserTrack;

namespace engine {
class Transform;
}

// On a scrape stage: the close view of the scraper, through the laser's camera tracker.
class ScrapeFollow : public engine::Component {
  public:
    engine::Transform* FollowingObject = nullptr;
    LaserTrack* lasertrack = nullptr;
    engine::Vector3 FollowDistance{0};
    bool front = false;
    bool right = false;

    void OnEnable() override;
    void OnDisable() override;

    void SetFollowingObj(engine::Transform* follow);

  private:
    void ApplyPresets();
    void HandCameraOver();
};
