/*
 * Shows progress towards a gift as a fill and a percentage, derived from the sales counter.
 * ImportData sets the meter to its state before the newest sale, and giftBoxStart then counts that
 * sale's fifth up from there, so it has to come second. A stored flag records that the step has
 * been played, which makes later imports show the full count at once.
 */
#include "trading/offerGiftController.h"

#include <string>

#include "core/GameData.h"
#include "core/Money.h"
#include "core/PrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "platform/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

bool StepShown() {
    return engine::PlayerPrefs::GetInt(PrefKeys::giftBox) != 0;
}

int Mod(int value, int by) {
    int r = value % by;
    return r < 0 ? r + by : r;
}

}  // namespace

void offerGiftController::ShowPercent() {
    if (percentText) percentText->text = "%" + std::to_string(percent);
}

void offerGiftController::ImportData() {
    if (check || counting_) return;
    float fill = 0;
    if (StepShown()) {
        increase = Mod(gameData->offerCounter, kSalesPerGift);
        fill = 0.2f * static_cast<float>(increase);
    } else {
        // Leaves out the sale still to be animated: with a counter of 3 the meter starts at 2
        // fifths, 40%, and the animation takes it to 60%.
        increase = Mod(Money::AddInt32(gameData->offerCounter, -1), kSalesPerGift);
        // At a multiple of five the meter is shown empty and the step is marked as played, so no
        // animation follows.
        if (Mod(gameData->offerCounter, kSalesPerGift) == 0) {
            if (giftImage) giftImage->SetFillAmount(0);
            percent = 0;
            ShowPercent();
            engine::PlayerPrefs::SetInt(PrefKeys::giftBox, 1);
            return;
        }
        fill = 0.2f * static_cast<float>(increase);
    }
    if (giftImage) giftImage->SetFillAmount(fill);
    percent = static_cast<int>(fill * 100);
    ShowPercent();
}

void offerGiftController::giftBoxStart() {
    if (check || counting_ || StepShown() || Mod(gameData->offerCounter, kSalesPerGift) == 0) return;
    // Set before the coroutine starts, so that a second call is turned away while the step is
    // playing.
    counting_ = true;
    StartCoroutine(giftCounter());
}

engine::Routine offerGiftController::giftCounter() {
    // Twenty steps of 0.01 add one fifth, taking about 1.4 seconds at 0.07 seconds each.
    for (int step = 0; step < kStepFrames; ++step) {
        if (giftImage) giftImage->SetFillAmount(giftImage->fillAmount() + 0.01f);
        ++percent;
        ShowPercent();
        engine::Services::Haptics().Pulse(engine::HapticPulse::Selection);
        co_await engine::Seconds{kStepWait};
    }
    // Stored only after the last step, so a count that is cut short is not recorded as shown.
    engine::PlayerPrefs::SetInt(PrefKeys::giftBox, 1);
    counting_ = false;
}
