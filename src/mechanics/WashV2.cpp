/*
 * Supplies the wash stage's own parts to the cleaning gun it derives from: the measure, the end
 * test, the sounds and the two jets. SetLevel picks the record whose jets JetsOn and JetsOff then
 * drive. Awake takes over the foam stage's targets before Start launches the coverage, completion
 * and bar routines.
 */
#include "mechanics/WashV2.h"

#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "mechanics/FoamV2.h"
#include "mechanics/ToolLevel.h"
#include "platform/GameObject.h"
#include "platform/IHaptics.h"
#include "platform/paint/NearbyPainter.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace {

constexpr float kSkipThreshold = 0.7f;
constexpr float kIntervalFallback = 0.01f;
constexpr float kSettle = 2;  // seconds
constexpr const char* kStageName = "Wash";

}  // namespace

void WashV2::SetLevel(int _level) {
    auto hide = [](WashLevelData& record) {
        ToolLevel::Show(record.water, false);
        ToolLevel::Show(record.su, false);
    };
    auto take = [this](WashLevelData& record) {
        ToolLevel::Show(record.water, true);
        ToolLevel::Show(record.su, true);
        water = record.water;
        su = record.su;
    };
    // With no records this gives null and neither lambda runs, so water and su keep the values
    // they had.
    selectedWLD = ToolLevel::Select(washLevelDatas, _level, hide, take);
}

void WashV2::Awake() {
    hitNearby = GetComponent<engine::NearbyPainter>();
    if (foamPhysic) targets = foamPhysic->targets;
}

void WashV2::Start() {
    camMain = engine::Camera::main();
    FixInterval(kIntervalFallback);
    hapticValue = false;
    duration = 500;
    StartCoroutine(CoverageRoutine(Counter()));
    StartCoroutine(CompletionRoutine());
    FirstPlacement();
    // Baseline for workRatio, read after the two routines above have run up to their first wait.
    firstPercentage = percent;
    StartCoroutine(BarRoutine(kSkipThreshold, kStageName));
}

float WashV2::Measure(float, float current) const {
    // The reference share is ignored; a current share of 0.5 gives 50.
    return current * 100;
}

engine::Routine WashV2::CompletionCheck() {
    if (percent == 0) co_return;
    // Progress counts from the starting share, not from zero: with firstPercentage 37 and
    // maxPercent 97, a percent of 67 gives 30 / 60 = 0.5.
    if (StageProgress()) workRatio = (percent - firstPercentage) / (maxPercent - firstPercentage);
    // Exactly maxPercent does not end the stage, and neither would a NaN.
    if (!(percent > maxPercent)) co_return;
    // percent is not tested again after this wait, so the stage ends even if the share drops
    // meanwhile.
    co_await engine::Seconds{kSettle};
    HapticRelease();
    if (AudioManager* audio = SceneSingleton::Require<AudioManager>("WashV2")) audio->WashStop();
    SetStageName(kStageName);
    NextStage();
}

void WashV2::SoundOn() {
    if (AudioManager* audio = SceneSingleton::Require<AudioManager>("WashV2")) audio->WashAudio();
}

void WashV2::SoundOff() {
    if (AudioManager* audio = SceneSingleton::Require<AudioManager>("WashV2")) audio->WashStop();
}

void WashV2::JetsOn() {
    if (water) water->emission.rateOverTime = kWaterRate;
    if (su) su->emission.rateOverTime = kSuRate;
}

// The water stops with the finger wherever it lifts: a release over a widget, or one that falls
// between two physics steps, would otherwise leave the jets running.
void WashV2::OnIdle() {
    JetsOff();
}

void WashV2::OnRelease() {
    JetsOff();
}

// Only the emission rates change. The jet objects stay active as SetLevel left them, so JetsOn
// needs to set nothing but the rates.
void WashV2::JetsOff() {
    if (water) water->emission.rateOverTime = 0;
    if (su) su->emission.rateOverTime = 0;
}

engine::HapticPulse WashV2::HapticType() const {
    return engine::HapticPulse::MediumImpact;
}
