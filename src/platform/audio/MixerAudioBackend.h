#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// SDL2_mixer: one mixer channel per playing source. Each channel loops a silent carrier and a
// channel effect writes the clip into it from the voice's own cursor, so pitch, looping switched
// mid-play and starts part-way are exact; SDL_mixer still does volume, pausing and mixing.
// Clips are converted to the device's rate and channel count once and kept. Open() fails, with a
// reason, when there is no device; the caller falls back to the silent backend.
class MixerAudioBackend : public AudioBackend {
  public:
    static std::unique_ptr<MixerAudioBackend> Open(std::string* error);
    ~MixerAudioBackend() override;

    bool audible() const override { return true; }
    void Start(const void* voice, const AudioClipPtr& clip, float offsetSeconds, float volume, bool loop,
               float pitch) override;
    void Stop(const void* voice) override;
    void Pause(const void* voice) override;
    void Resume(const void* voice) override;
    void SetVolume(const void* voice, float volume) override;
    void SetLoop(const void* voice, bool loop) override;
    void SetPitch(const void* voice, float pitch) override;
    void SetGlobalPause(bool paused) override;

    struct Playback;  // what the audio thread reads; defined in the .cpp

  private:
    // Holds its clip, so the address that keys it cannot be reused by another clip.
    struct Converted {
        AudioClipPtr clip;
        std::vector<int16_t> samples;  // interleaved, device rate and channels
    };
    struct Voice {
        int channel = -1;
        bool paused = false;
        std::unique_ptr<Playback> playback;
    };

    MixerAudioBackend(int frequency, int channels);
    const Converted* Convert(const AudioClipPtr& clip);
    Voice* Owned(const void* voice);

    int frequency_;
    int channels_;
    bool globalPause_ = false;
    bool warnedFull_ = false;
    std::vector<uint8_t> carrierBytes_;
    Mix_Chunk* carrier_ = nullptr;
    std::map<const AudioClip*, Converted> converted_;
    std::map<const void*, Voice> voices_;  // a carrier loops until halted, so channels stay theirs
};

}  // namespace engine
