#pragma once

#include "mechanics/LaserTrackFollow.h"

// On a laser stage: the camera follows the torch; `special` is a further, farther preset.
class LaserFollow : public LaserTrackFollow {
  public:
    bool special = false;

    LaserFollow();

    void SetFollowingObject(engine::Transform* target) { Follow(target); }

  protected:
    void ApplyPresets() override;
};
