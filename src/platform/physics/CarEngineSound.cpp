/*
 * Drives a looping sound from a car, with pitch following speed and volume following throttle.
 * Start finds the car and the source; Update does nothing while either is absent.
 */
#include "platform/physics/CarEngineSound.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/ArcadeCar.h"

namespace engine {

float CarEngineSound::PitchAt(float speedKmh, float topSpeedKmh) const {
    float share = std::clamp(std::abs(speedKmh) / std::max(topSpeedKmh, 1.0f), 0.0f, 1.0f);
    int count = std::max(gears, 1);
    float inGear = share * float(count);
    // At top speed inGear equals count, so the last gear is kept and within reaches 1.
    int gear = std::min(static_cast<int>(inGear), count - 1);
    float within = inGear - float(gear);
    // Higher gears start higher, so the note keeps rising over the whole speed range.
    float floor = idlePitch + (topPitch - idlePitch) * 0.5f * float(gear) / float(count);
    // With the defaults at half speed, gear is 2, within 0.5 and floor 0.84, giving 0.84 + 0.96 *
    // 0.4 = 1.224.
    return floor + (topPitch - floor) * within * 0.8f;
}

void CarEngineSound::Start() {
    car_ = GetComponent<ArcadeCar>();
    if (!source) source = GetComponent<AudioSource>();
    if (source && !source->isPlaying()) {
        source->SetLoop(true);
        source->Play();
    }
}

void CarEngineSound::Update() {
    if (!source || !car_) return;
    source->SetPitch(PitchAt(car_->speedKmh(), car_->topSpeedKmh));
    source->SetVolume(car_->throttle() != 0 ? throttleVolume : idleVolume);
}

}  // namespace engine
