#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"

namespace engine {
namespace {
constexpr int kChannels = 32;

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(frequency, format, channels));
}

MixerAudioBackend::MixerAudioBackend(int frequency, uint16_t format, int channels)
    : frequency_(frequency),
      format_(format),
      channels_(channels),
      frameBytes_(SDL_AUDIO_BITSIZE(format) / 8 * channels),
      channelOwner_(kChannels, nullptr) {}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    voices_.clear();
    for (auto& [clip, converted] : converted_) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioBackend::Converted* MixerAudioBackend::Convert(const AudioClipPtr& clipPtr) {
    const AudioClip& clip = *clipPtr;
    auto found = converted_.find(&clip);
    if (found != converted_.end()) return &found->second;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.frequency(), format_, static_cast<Uint8>(channels_),
                          frequency_) < 0) {
        Log::Warning(std::string("audio: cannot convert clip '") + clip.name() + "': " + SDL_GetError());
        return nullptr;
    }
    Converted converted;
    converted.clip = clipPtr;
    const int inBytes = static_cast<int>(clip.samples().size() * sizeof(int16_t));
    converted.bytes.resize(static_cast<size_t>(inBytes) * std::max(1, cvt.len_mult));
    std::memcpy(converted.bytes.data(), clip.samples().data(), static_cast<size_t>(inBytes));
    cvt.len = inBytes;
    cvt.buf = converted.bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning(std::string("audio: cannot convert clip '") + clip.name() + "': " + SDL_GetError());
        return nullptr;
    }
    converted.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : inBytes));
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    if (!converted.chunk) return nullptr;
    return &converted_.emplace(&clip, std::move(converted)).first->second;
}

MixerAudioBackend::Voice* MixerAudioBackend::Owned(const void* voice) {
    auto found = voices_.find(voice);
    if (found == voices_.end()) return nullptr;
    Voice& v = found->second;
    // The channel may have finished on its own and been handed to another source since.
    if (v.channel < 0 || channelOwner_[static_cast<size_t>(v.channel)] != voice) return nullptr;
    return &v;
}

void MixerAudioBackend::Start(const void* voice, const AudioClipPtr& clip, float offsetSeconds, float volume, bool loop) {
    if (!clip) return;
    Stop(voice);
    Voice& v = voices_[voice];
    v.clip = clip;
    v.volume = volume;
    v.offset = std::max(0.0f, offsetSeconds);
    v.paused = false;
    Play(voice, v, loop);
}

void MixerAudioBackend::Play(const void* key, Voice& v, bool loop) {
    Converted* converted = Convert(v.clip);
    if (!converted) return;
    Mix_Chunk* chunk = converted->chunk;
    // Loops always restart at the top of the clip, so only a one-shot may start mid-way.
    const size_t skip = loop ? 0
                             : std::min(converted->bytes.size(),
                                        static_cast<size_t>(v.offset * static_cast<float>(frequency_)) *
                                            static_cast<size_t>(frameBytes_));
    if (skip > 0) {
        v.window = std::make_unique<Mix_Chunk>(*chunk);
        v.window->allocated = 0;
        v.window->abuf = converted->bytes.data() + skip;
        v.window->alen = static_cast<Uint32>(converted->bytes.size() - skip);
        chunk = v.window.get();
    }
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelOwner_.size())) {
        v.channel = -1;
        return;
    }
    for (auto& [otherKey, other] : voices_)
        if (other.channel == channel && otherKey != key) other.channel = -1;
    channelOwner_[static_cast<size_t>(channel)] = key;
    v.channel = channel;
    Mix_Volume(channel, MixVolume(v.volume));
    if (globalPause_) Mix_Pause(channel);
}

void MixerAudioBackend::Stop(const void* voice) {
    if (Voice* v = Owned(voice)) {
        Mix_HaltChannel(v->channel);
        channelOwner_[static_cast<size_t>(v->channel)] = nullptr;
    }
    voices_.erase(voice);
}

void MixerAudioBackend::Pause(const void* voice) {
    if (Voice* v = Owned(voice)) {
        v->paused = true;
        Mix_Pause(v->channel);
    }
}

void MixerAudioBackend::Resume(const void* voice) {
    if (Voice* v = Owned(voice)) {
        v->paused = false;
        if (!globalPause_) Mix_Resume(v->channel);
    }
}

void MixerAudioBackend::SetVolume(const void* voice, float volume) {
    if (Voice* v = Owned(voice)) {
        v->volume = volume;
        Mix_Volume(v->channel, MixVolume(volume));
    }
}

void MixerAudioBackend::SetLoop(const void* voice, bool loop, float secondsLeft) {
    Voice* v = Owned(voice);
    if (!v) return;
    if (loop) {
        // A playing one-shot cannot be told to loop; its source restarts it at the wrap.
        Mix_ExpireChannel(v->channel, -1);
        return;
    }
    // Let the current pass finish, then stop.
    Mix_ExpireChannel(v->channel, std::max(1, static_cast<int>(std::lround(secondsLeft * 1000.0f))));
}

void MixerAudioBackend::SetGlobalPause(bool paused) {
    globalPause_ = paused;
    for (auto& [key, v] : voices_) {
        if (v.channel < 0 || channelOwner_[static_cast<size_t>(v.channel)] != key) continue;
        if (paused)
            Mix_Pause(v.channel);
        else if (!v.paused)
            Mix_Resume(v.channel);
    }
}

}  // namespace engine
