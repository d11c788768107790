#pragma once

#include <string>

#include "core/LevelType.h"
#include "platform/Component.h"

// The stage runner of a restoration level. Only the state that telemetry and the router share is
// here so far; the stage list, camera moves and level end come with the level driver.
class StageManager : public engine::Component {
public:
    static StageManager* instance;

    LevelType levelType = LevelType::Normal;
    std::string stageName;       // the stage that finished last, sent with stage telemetry
    int zembloStageCounter = 1;  // running stage number for telemetry, from 1 in every level

    void Awake() override;
    void OnDestroy() override;
};
