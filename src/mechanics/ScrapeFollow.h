#pragma once

#include "mechanics/LaserTrackFollow.h"

// On a scrape stage: the close view of the scraper, through the laser's camera tracker.
class ScrapeFollow : public LaserTrackFollow {
  public:
    ScrapeFollow();

    void SetFollowingObj(engine::Transform* follow) { Follow(follow); }
};
