/*
 * holding_ pairs each Hold with one Release, however often the callbacks repeat.
 */
#include "ui/PausesGame.h"

#include "core/GamePause.h"

void PausesGame::OnEnable() {
    if (holding_) return;
    holding_ = true;
    GamePause::Hold();
}

void PausesGame::OnDisable() {
    if (!holding_) return;
    holding_ = false;
    GamePause::Release();
}
