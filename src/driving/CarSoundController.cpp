/*
 * Sets the engine pitch from road speed and the skid sound from the largest wheel slide. Update
 * reads the sound setting each frame, then hands the slide to Skid, which also writes the static
 * DriftStart flag that DriftCarController needs for scoring.
 */
#include "driving/CarSoundController.h"

#include <algorithm>

#include "core/PrefKeys.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/ArcadeCar.h"

using engine::ArcadeCar;

void CarSoundController::Awake() {
    if (!CarController) CarController = GetComponent<ArcadeCar>();
    DriftStart = false;
}

void CarSoundController::OnDestroy() {
    DriftStart = false;  // a scene without this car must not start drifting on a stale flag
}

float CarSoundController::MaxSlide() const {
    if (!CarController) return 0;
    float slide = 0;
    for (int w = 0; w < 4; ++w) slide = std::max(slide, CarController->WheelSlide(ArcadeCar::Wheel(w)));
    return slide;
}

void CarSoundController::Update() {
    const bool soundOn = engine::PlayerPrefs::GetInt(PrefKeys::sound) == 1;
    if (EngineSource && CarController) {
        // The car reports no engine speed: its share of top speed stands in for rpm over max rpm.
        float rpmShare = std::abs(CarController->speedKmh()) / std::max(CarController->topSpeedKmh, 1.0f);
        // At half of top speed the default offset gives 0.5 + 0.5 = 1.
        EngineSource->SetPitch(rpmShare + PitchOffset);
        if (!soundOn) EngineSource->SetVolume(0);
    }
    Skid(MaxSlide(), soundOn);
}

void CarSoundController::Skid(float slide, bool soundOn) {
    if (slide <= MinSlipSound) {
        if (SlipSource) SlipSource->Stop();
        DriftStart = false;
        return;
    }
    // Set before the source and sound checks, so a drift still counts with the sound off or no
    // source.
    DriftStart = true;
    if (!SlipSource) return;
    if (!SlipSource->isPlaying() && soundOn) SlipSource->Play();
    if (!soundOn) {
        SlipSource->SetVolume(0);
        return;
    }
    // With MaxSlipForSound at 1, a slide of 0.5 gives volume 0.25 and pitch 0.75, the lower bound.
    float ratio = slide / MaxSlipForSound;
    SlipSource->SetVolume(ratio * 0.5f);
    SlipSource->SetPitch(std::clamp(ratio, 0.75f, 1.0f));
}
