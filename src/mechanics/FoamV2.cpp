/*
 * Prepares the foam stage's erasable layers and replicas, then watches how much has been erased
 * and ends the stage. SetLevel picks the level's jet, and Start readies the targets before it
 * launches the coverage, completion and progress bar routines. CompletionCheck works from the
 * measured percent, while the small overrides supply the sound, jet rate and haptic pulse for the
 * gun base class.
 */
#include "mechanics/FoamV2.h"

#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "mechanics/ToolLevel.h"
#include "platform/GameObject.h"
#include "platform/IHaptics.h"
#include "platform/paint/NearbyPainter.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace {

constexpr float kSkipThreshold = 0.7f;
constexpr float kNameShare = 0.7f;  // of minPercent: a skip from here on counts as foam
constexpr float kIntervalFallback = 0.01f;
constexpr float kSettle = 2;  // seconds
constexpr const char* kStageName = "Foam";

}  // namespace

void FoamV2::SetLevel(int _level) {
    auto hide = [](FoamLevelData& record) { ToolLevel::Show(record.foamFX, false); };
    auto take = [this](FoamLevelData& record) {
        ToolLevel::Show(record.foamFX, true);
        FoamFX = record.foamFX;
    };
    selectedFLD = ToolLevel::Select(foamLevelDatas, _level, hide, take);
}

void FoamV2::Start() {
    camMain = engine::Camera::main();
    hapticValue = false;
    duration = 500;
    hitNearby = GetComponent<engine::NearbyPainter>();
    for (engine::GameObject* target : targets) {
        if (!target) continue;
        MakeTransparent(*target);
        CreateReplica(*target, foamMaterial);
    }
    // Done before the coverage routine starts, so that it does not start with an Interval of 0 or
    // less.
    FixInterval(kIntervalFallback);
    StartCoroutine(CoverageRoutine(Counter()));
    StartCoroutine(CompletionRoutine());
    FirstPlacement();
    StartCoroutine(BarRoutine(kSkipThreshold, kStageName));
}

engine::Routine FoamV2::CompletionCheck() {
    // The ratio is measured against the goal, not the whole layer: with minPercent 50, a percent
    // of 25 gives 0.5.
    if (StageProgress()) workRatio = percent / minPercent;
    // With minPercent 50 the name is set above 35 per cent, well before the stage completes.
    if (percent > minPercent * kNameShare) SetStageName(kStageName);
    // Exactly minPercent is not enough, and the negated test also returns if percent is not a
    // number.
    if (!(percent > minPercent)) co_return;
    co_await engine::Seconds{kSettle};
    HapticRelease();
    if (AudioManager* audio = SceneSingleton::Require<AudioManager>("FoamV2")) audio->FoamStop();
    SetStageName(kStageName);
    NextStage();
}

void FoamV2::SoundOn() {
    if (AudioManager* audio = SceneSingleton::Require<AudioManager>("FoamV2")) audio->FoamAudio();
}

void FoamV2::SoundOff() {
    if (AudioManager* audio = SceneSingleton::Require<AudioManager>("FoamV2")) audio->FoamStop();
}

void FoamV2::JetsOn() {
    // JetsOn and OnIdle change only the emission rate; the effect itself stays shown as SetLevel
    // left it.
    if (FoamFX) FoamFX->emission.rateOverTime = kJetRate;
}

void FoamV2::OnIdle() {
    if (FoamFX) FoamFX->emission.rateOverTime = 0;
}

engine::HapticPulse FoamV2::HapticType() const {
    return engine::HapticPulse::Success;
}
