/*
 * Update runs the drift run in stages that hand over through flags. Clock counts TimeValue down
 * and at zero starts EndRoutine, which opens the end panel and raises ScoreCounterCheck;
 * ScoreTally then passes on to ComboTally, which works out both payable sums and shows the claim
 * buttons. The two claims share paid_. DepoValue is static and outlives the component, so Start
 * and OnDestroy both clear it.
 */
#include "driving/FreeDriveUIManager.h"

#include <string>

#include "ads/ADManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "driving/DriftCarController.h"
#include "level/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "telemetry/ZembloManager.h"
#include "ui/StringSO.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// May be null, so callers test it before sending.
ZembloManager* Telemetry() {
    return ZembloManager::instance;
}

}  // namespace

void FreeDriveUIManager::Start() {
    DepoValue = false;
    FireEffectValue = false;
    Show(p_tutorialPanel, true);
    StartCoroutine(Tutorial());
}

void FreeDriveUIManager::OnDestroy() {
    DepoValue = false;  // the next scene's car must not start braked
}

engine::Routine FreeDriveUIManager::Tutorial() {
    if (anmt_tutorialAnimator) {
        anmt_tutorialAnimator->SetBool("TapTap", false);
        anmt_tutorialAnimator->SetBool("TapAndHold", false);
        anmt_tutorialAnimator->SetBool("Swipe", true);
    }
    co_await engine::RealSeconds{kTutorialSeconds};
    if (anmt_tutorialAnimator) anmt_tutorialAnimator->SetBool("Swipe", false);
    Show(p_tutorialPanel, false);
}

void FreeDriveUIManager::Update() {
    Clock();
    if (LightEffect)
        LightEffect->transform().SetLocalRotation(LightEffect->transform().localRotation() *
                                                  engine::Quat::Euler(0, 0, -0.5f));
    if (ScoreCounterCheck) ScoreTally();
    if (ComboCounterCheck) ComboTally();
}

void FreeDriveUIManager::Clock() {
    if (TimeValue > 0) {
        // The last step may end just below zero: 0.01 less a frame of 0.016 shows "0", and the
        // next frame takes the end branch.
        TimeValue -= engine::Time::deltaTime();
        if (TimeText) {
            TimeText->text = std::to_string(engine::Mathf::RoundToInt(TimeValue));
            // Tested on the unrounded time, so 9.9 already shows "10" in TimeColor.
            if (TimeValue < 10) TimeText->color = TimeColor;
        }
        return;
    }
    // The end routine runs once: starting it again every frame at zero would only pile up
    // routines that set the same panels.
    if (!DepoValue) OpenEndUI();
    DepoValue = true;
    if (TimeText) TimeText->text = "--";
}

void FreeDriveUIManager::OpenEndUI() {
    StartCoroutine(EndRoutine());
}

engine::Routine FreeDriveUIManager::EndRoutine() {
    Show(CarStateCanvas, false);
    Show(ScorePanel, false);
    Show(ComboPanel, false);
    Show(TimePanel, false);
    co_await engine::RealSeconds{0.5f};
    Show(p_gasPanel, false);
    Show(p_rideCompletePanel, true);
    // Raised after the half second, so the counting starts with the end panel on show.
    ScoreCounterCheck = true;
    co_await engine::RealSeconds{3.5f};
}

// Looks the car up by tag until one is found, then keeps it. Null means no tagged car or no
// controller on it, which the tallies count as zero.
DriftCarController* FreeDriveUIManager::Car() {
    if (!CarController)
        if (engine::GameObject* car = engine::GameObject::FindWithTag("Car"))
            CarController = car->GetComponent<DriftCarController>();
    return CarController;
}

void FreeDriveUIManager::ScoreTally() {
    DriftCarController* car = Car();
    const int score = car ? car->DriftScore / 3 : 0;
    if (ScoreCounterValue < score) {
        // Steps of 4 can pass the target: a DriftScore of 100 gives 33, the counter goes 32, 36,
        // and the next frame writes the exact 33.
        ScoreCounterValue += kScoreTallyStep;
        if (ScoreText) ScoreText->text = std::to_string(ScoreCounterValue);
        return;
    }
    if (ScoreText) ScoreText->text = std::to_string(score);
    ScoreCounterCheck = false;
    // Update tests this flag right after ScoreTally, so the combo count starts in the same frame.
    ComboCounterCheck = true;
}

void FreeDriveUIManager::ComboTally() {
    DriftCarController* car = Car();
    const int combo = car ? car->DriftComboValue : 0;
    if (ComboCounterValue < combo) {
        ++ComboCounterValue;
        if (ComboText) ComboText->text = std::to_string(ComboCounterValue);
        return;
    }
    if (ComboText) ComboText->text = std::to_string(combo) + " x " + std::to_string(kComboWorth);
    // Worked out from the car and not from ScoreCounterValue, which may have overshot. A
    // DriftScore of 1000 and a combo of 5 give 333 + 500 = 833, and 2499 for X3Score.
    DefaultScore = (car ? car->DriftScore / 3 : 0) + combo * kComboWorth;
    if (DefaultScoreText) DefaultScoreText->text = std::to_string(DefaultScore);
    X3Score = 3 * DefaultScore;
    if (x3Text) x3Text->text = std::to_string(X3Score);
    if (LineImage) Show(LineImage->gameObject(), true);
    // Shown after both sums are set, so a tap on either button finds its amount ready.
    Show(RwButton, true);
    Show(NextButton, true);
    ComboCounterCheck = false;
}

void FreeDriveUIManager::Pay(int amount) {
    // Without a record nothing is added or saved, yet the claims still go on to the garage.
    if (gameData) {
        gameData->money += static_cast<uint64_t>(amount);
        DataManager::Save(*gameData);
    }
}

// One payout a run: the scene changes only on the next frame, and a second tap (or a video
// finishing after a plain claim) must not pay again.
void FreeDriveUIManager::DefaultMoney() {
    if (paid_) return;
    paid_ = true;
    if (audioManager) audioManager->ClickSound();
    if (Telemetry()) {
        Telemetry()->SendTapNormalClaim();
        Telemetry()->SendDriveEarnMoney(DefaultScore);
    }
    Pay(DefaultScore);
    EventManager::LoadGarage();
}

void FreeDriveUIManager::BonusMoney() {
    // Only tested here, not set: a video that never reports back leaves the plain claim open.
    if (paid_) return;
    // The video may outlast this component, so the callback holds a Ref and tests it instead of
    // using this directly.
    engine::Ref<FreeDriveUIManager> self(this);
    ADManager::Instance()->ShowRewardAds([self] {
        if (FreeDriveUIManager* ui = self.get()) ui->ClaimX3();
    });
    if (Telemetry()) Telemetry()->SendTapClaim();
}

void FreeDriveUIManager::ClaimX3() {
    if (paid_) return;
    paid_ = true;
    if (audioManager) audioManager->ClickSound();
    Pay(X3Score);
    if (Telemetry()) {
        Telemetry()->SendDriveClaimShowRW();
        Telemetry()->SendDriveClaimEarnMoney(X3Score);
    }
    EventManager::LoadGarage();
}

void FreeDriveUIManager::FireEffectControl() {
    FireEffectValue = true;
}
