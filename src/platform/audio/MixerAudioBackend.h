#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// SDL2_mixer: one mixer channel per playing source. Clips are converted to the device's format
// once and kept. Open() fails (with a reason) when there is no device; the caller falls back to
// the silent backend.
class MixerAudioBackend : public AudioBackend {
public:
    static std::unique_ptr<MixerAudioBackend> Open(std::string* error);
    ~MixerAudioBackend() override;

    bool audible() const override { return true; }
    void Start(const void* voice, const AudioClipPtr& clip, float offsetSeconds, float volume, bool loop) override;
    void Stop(const void* voice) override;
    void Pause(const void* voice) override;
    void Resume(const void* voice) override;
    void SetVolume(const void* voice, float volume) override;
    void SetLoop(const void* voice, bool loop, float secondsLeft) override;
    void SetGlobalPause(bool paused) override;

private:
    // Holds its clip, so the address that keys it cannot be reused by another clip.
    struct Converted {
        AudioClipPtr clip;
        std::vector<uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;  // whole clip, for loops
    };
    struct Voice {
        int channel = -1;
        bool paused = false;
        float volume = 1;
        AudioClipPtr clip;
        float offset = 0;
        std::unique_ptr<Mix_Chunk> window;  // the clip from an offset, for a start mid-way
    };

    MixerAudioBackend(int frequency, uint16_t format, int channels);
    Converted* Convert(const AudioClipPtr& clip);
    Voice* Owned(const void* voice);
    void Play(const void* key, Voice& voice, bool loop);

    int frequency_;
    uint16_t format_;
    int channels_;
    int frameBytes_;
    bool globalPause_ = false;
    std::map<const AudioClip*, Converted> converted_;
    std::map<const void*, Voice> voices_;
    std::vector<const void*> channelOwner_;
};

}  // namespace engine
