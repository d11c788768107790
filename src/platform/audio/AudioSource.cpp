/*
 * Runs the playback state and clock of a source and mirrors them to the active system's backend.
 * Play registers the source with the AudioSystem, whose Advance then moves the clock each frame
 * until the clip ends or Stop unregisters it. Without an active system the flags still change, but
 * the device calls are skipped.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"

namespace engine {
namespace {
AudioBackend* Backend() {
    AudioSystem* system = AudioSystem::Active();
    return system ? &system->backend() : nullptr;
}
}  // namespace

// The system keeps raw pointers, so the source has to leave its list before the memory goes.
AudioSource::~AudioSource() {
    if (AudioSystem* system = AudioSystem::Active()) system->Unregister(this);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again lets it play on undisturbed.
    if (clip == clip_) return;
    if (playing_) Stop();
    clip_ = std::move(clip);
    time_ = 0;
}

void AudioSource::SetVolume(float volume) {
    // NaN would pass through clamp, so a non-finite volume becomes 0 first. The device hears of a
    // change at the next Advance.
    volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::isfinite(pitch) ? pitch : 1.0f;
    if (AudioBackend* backend = playing_ ? Backend() : nullptr) backend->SetPitch(this, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioBackend* backend = playing_ ? Backend() : nullptr) backend->SetLoop(this, loop);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
}

float AudioSource::EffectiveVolume() const {
    return mute_ ? 0.0f : volume_ * AudioListener::volume();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("audio: cannot play a disabled audio source");
        return;
    }
    if (!clip_) return;
    // Replaying starts over, while a time set when stopped is kept.
    if (playing_) time_ = 0;
    if (time_ >= clip_->length()) time_ = 0;
    playing_ = true;
    paused_ = false;
    startedFrame_ = Time::frameCount();
    if (AudioSystem* system = AudioSystem::Active())
        system->Register(this);
    else
        Log::Warning("audio: no AudioSystem is installed (Audio::Install); the source's time stands still");
    StartVoice();
}

void AudioSource::Stop() {
    bool was = playing_;
    playing_ = false;
    paused_ = false;
    time_ = 0;
    // Disabling and then destroying a source calls this twice; the second call ends here.
    if (!was) return;
    StopVoice();
    if (AudioSystem* system = AudioSystem::Active()) system->Unregister(this);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (AudioBackend* backend = Backend()) backend->Pause(this);
}

void AudioSource::UnPause() {
    if (!isPaused()) return;
    paused_ = false;
    if (AudioBackend* backend = Backend()) backend->Resume(this);
}

void AudioSource::SetTime(float seconds) {
    float length = clip_ ? clip_->length() : 0.0f;
    time_ = std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, length);
    if (playing_) StartVoice();
}

void AudioSource::StartVoice() {
    AudioBackend* backend = Backend();
    if (!backend || !clip_) return;
    sentVolume_ = EffectiveVolume();
    backend->Start(this, clip_, time_, sentVolume_, loop_, pitch_);
    // Start may follow a seek on a paused source, so the new voice is paused again.
    if (paused_) backend->Pause(this);
}

void AudioSource::StopVoice() {
    if (AudioBackend* backend = Backend()) backend->Stop(this);
}

void AudioSource::Advance(float realSeconds) {
    if (!playing_ || !clip_) return;
    // Comes before the pause check so that volume, mute and listener changes reach paused voices
    // too.
    if (float v = EffectiveVolume(); v != sentVolume_) {
        sentVolume_ = v;
        if (AudioBackend* backend = Backend()) backend->SetVolume(this, v);
    }
    if (paused_ || AudioListener::pause() || startedFrame_ == Time::frameCount()) return;
    // A negative pitch holds the clock still instead of running it backwards.
    time_ += realSeconds * std::max(0.0f, pitch_);
    const float length = clip_->length();
    // Frame times summed in floats land a hair short: a 1 s clip still ends on the 60th frame.
    constexpr float kEpsilon = 1e-5f;
    if (time_ + kEpsilon < length) return;
    if (!loop_ || length <= 0) {
        Stop();
        return;
    }
    // Removes whole passes at once: 2.25 s into a 1 s clip becomes 0.25 s. The max catches a time
    // just short of the end, which the epsilon would otherwise turn slightly negative.
    time_ = std::max(0.0f, time_ - length * std::floor((time_ + kEpsilon) / length));
}

void AudioSource::OnEnable() {
    if (playOnAwake && !playing_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
