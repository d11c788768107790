#pragma once

#include <memory>
#include <vector>

#include "platform/EngineSystem.h"

namespace engine {

class AudioBackend;
class AudioSource;

// Moves every playing source's clock on once a frame (real time, after LateUpdate, so volume
// tweens of the frame are heard) and mirrors the global pause and volume to the backend.
class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    static AudioSystem* Active();

    AudioBackend& backend() { return *backend_; }
    bool audible() const;

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    int playingCount() const { return static_cast<int>(playing_.size()); }

    void Advance(float realSeconds);
    void OnLateUpdate() override;

  private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> playing_;
    bool sentPause_ = false;
};

}  // namespace engine
