#pragma once

namespace content {

class StageFields;
class StageKit;

// "scrape": right after a "laser" stage, scrapes its seam clean, the camera at "follow" (car
// frame) from the scraper.
class ScrapeStage {
  public:
    static void Build(StageKit& kit, StageFields& fields);
};

}  // namespace content
