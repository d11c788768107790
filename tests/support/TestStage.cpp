/*
 * Counts its own frames and, from finishAfterFrames on, calls Finish, which hands doneName and
 * notWait to StageManager.
 */
#include "support/TestStage.h"

#include "level/StageManager.h"

namespace game_testing {

void TestStage::Update() {
    ++updates;
    if (finishAfterFrames >= 0 && updates >= finishAfterFrames) Finish();
}

void TestStage::Finish() {
    ++finishes;
    if (!doneName.empty()) StageManager::instance->stageName = doneName;
    StageManager::instance->NextStage(notWait);
}

}  // namespace game_testing
