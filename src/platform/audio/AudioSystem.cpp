/*
 * Keeps the list of started sources and advances them after each late update, passing on the
 * global pause when it changes. The newest system is the active one, which sources look up to
 * register themselves and to reach the backend.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace engine {
namespace {
AudioSystem* g_active = nullptr;
}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()) {
    g_active = this;
    AudioListener::Reset();
}

AudioSystem::~AudioSystem() {
    // A newer system may have taken over, and its pointer must survive this one's end.
    if (g_active == this) g_active = nullptr;
}

AudioSystem* AudioSystem::Active() {
    return g_active;
}

bool AudioSystem::audible() const {
    return backend_->audible();
}

void AudioSystem::Register(AudioSource* source) {
    // Replaying registers a source again; a duplicate entry would run its clock twice a frame.
    if (std::find(playing_.begin(), playing_.end(), source) == playing_.end()) playing_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(playing_, source);
}

void AudioSystem::Advance(float realSeconds) {
    if (AudioListener::pause() != sentPause_) {
        sentPause_ = AudioListener::pause();
        backend_->SetGlobalPause(sentPause_);
    }
    // A copy: sources that reach their end unregister themselves.
    std::vector<AudioSource*> playing = playing_;
    for (AudioSource* source : playing) source->Advance(realSeconds);
}

void AudioSystem::OnLateUpdate() {
    Advance(Time::unscaledDeltaTime());
}

}  // namespace engine
