#pragma once

#include "platform/audio/AudioClip.h"

namespace engine {

// Where sources are heard. The AudioSystem keeps every source's state (playing, time, loop) itself;
// a backend only mirrors it to a device, so game logic runs the same with or without one.
// Voices are keyed by their source's address.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual bool audible() const = 0;
    virtual void Start(const void* voice, const AudioClipPtr& clip, float offsetSeconds, float volume,
                       bool loop, float pitch) = 0;
    virtual void Stop(const void* voice) = 0;
    virtual void Pause(const void* voice) = 0;
    virtual void Resume(const void* voice) = 0;
    virtual void SetVolume(const void* voice, float volume) = 0;
    virtual void SetLoop(const void* voice, bool loop) = 0;
    virtual void SetPitch(const void* voice, float pitch) = 0;
    virtual void SetGlobalPause(bool paused) = 0;
};

// Headless, CI and "no sound device": hears nothing.
class SilentAudioBackend : public AudioBackend {
  public:
    bool audible() const override { return false; }
    void Start(const void*, const AudioClipPtr&, float, float, bool, float) override {}
    void Stop(const void*) override {}
    void Pause(const void*) override {}
    void Resume(const void*) override {}
    void SetVolume(const void*, float) override {}
    void SetLoop(const void*, bool) override {}
    void SetPitch(const void*, float) override {}
    void SetGlobalPause(bool) override {}
};

}  // namespace engine
