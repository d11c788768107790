#pragma once

#include <string>

#include "core/stage/IFizikler.h"
#include "platform/Component.h"

namespace game_testing {

// A stand-in stage mechanic for driving the stage runner before (and without) the real ones: it
// does nothing until told to finish, or finishes by itself after a number of frames of its own.
class TestStage : public engine::Component, public IFizikler {
  public:
    std::string name = "extra";  // fizikName; the mechanics' names select tool levels
    std::string doneName;        // stageName it sets when done; empty leaves it unchanged
    int finishAfterFrames = -1;  // frames of its own before it finishes; -1: only when told
    bool notWait = false;        // what it passes to NextStage

    int updates = 0;  // frames it ran
    int finishes = 0;

    const char* fizikName() const override { return name.c_str(); }
    void Update() override;
    // Ends the stage as a mechanic does: name, then NextStage.
    void Finish();
};

}  // namespace game_testing
