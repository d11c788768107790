#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/InfoImage.h"

namespace content {

// One stage of a level as the catalogue gives it. The camera and the mechanic's own fields stay
// in `fields`, read when the stage is built (StageSequence).
struct StageEntry {
    std::string mechanic;
    bool bar = false;  // owns a segment of the progress bar
    InfoImage icon = InfoImage::Body;
    nlohmann::json fields;
};

struct LevelEntry {
    std::string scene;
    int car = 0;  // the car kit's model number
    std::vector<StageEntry> stages;

    // A one-time offer car's level: waits for its offer, ends in the garage.
    bool reward() const { return scene.rfind("RewardLevel", 0) == 0; }
    // One icon per bar segment, in stage order.
    std::vector<InfoImage> BarIcons() const {
        std::vector<InfoImage> icons;
        for (const StageEntry& stage : stages)
            if (stage.bar) icons.push_back(stage.icon);
        return icons;
    }
};

}  // namespace content
