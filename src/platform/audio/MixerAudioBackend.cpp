/*
 * Plays each voice by looping a carrier on a mixer channel and letting a channel effect overwrite
 * the buffer with samples read at the voice's cursor. Start converts the clip to the device
 * format, claims a channel and hands the effect a Playback; later calls find that voice by its
 * key, and pitch or loop changes reach the audio thread at its next buffer. The effect holds raw
 * pointers to the Playback and the converted samples, so a channel must be halted before either is
 * released.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/Log.h"

namespace engine {

// Read by the audio thread inside the channel effect; the main thread only writes the atomics.
// The clip's samples stay alive in the backend's cache for as long as the backend.
struct MixerAudioBackend::Playback {
    const int16_t* samples = nullptr;
    size_t frames = 0;
    int channels = 2;
    double cursor = 0;  // frames; touched by the audio thread only once playing
    std::atomic<float> pitch{1};
    std::atomic<bool> loop{false};
};

namespace {
constexpr int kChannels = 32;

// Clamps before scaling to the mixer's integer range: 0.5 gives 64 of 128, and 1.7 gives 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Writes the clip from the cursor, linearly resampled by the pitch; silence after the end of a
// one-shot (its source halts the channel at the end of the frame).
void Render(int, void* stream, int bytes, void* data) {
    auto* p = static_cast<MixerAudioBackend::Playback*>(data);
    auto* out = static_cast<int16_t*>(stream);
    const int channels = p->channels;
    // A frame holds one sample per channel, so 4096 bytes in stereo are 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(int16_t)) / channels;
    // A negative pitch counts as 0 and holds the cursor still, so the cursor cannot run below the
    // first frame.
    const double step = std::max(0.0f, p->pitch.load(std::memory_order_relaxed));
    const bool loop = p->loop.load(std::memory_order_relaxed);
    const auto total = static_cast<double>(p->frames);
    for (int f = 0; f < frames; ++f, out += channels) {
        // Tested before every read, so an empty clip is not indexed. fmod keeps the overshoot:
        // with 1000 frames, a cursor of 1000.5 continues at 0.5, and a step longer than the clip
        // still lands inside it.
        if (p->cursor >= total) {
            if (!loop || total <= 0) {
                std::memset(out, 0, static_cast<size_t>(channels * (frames - f)) * sizeof(int16_t));
                return;
            }
            p->cursor = std::fmod(p->cursor, total);
        }
        auto i = static_cast<size_t>(p->cursor);
        // The neighbour to blend with. After its last frame a loop takes frame 0, so the seam is
        // interpolated too; a one-shot repeats the last frame instead of reading beyond the
        // samples.
        size_t j = i + 1 < p->frames ? i + 1 : (loop ? 0 : i);
        // At cursor 2.25, i is 2 and frac is 0.25, so neighbouring samples 100 and 200 give 125.
        auto frac = static_cast<float>(p->cursor - static_cast<double>(i));
        const int16_t* a = p->samples + i * static_cast<size_t>(channels);
        const int16_t* b = p->samples + j * static_cast<size_t>(channels);
        for (int c = 0; c < channels; ++c)
            out[c] =
                static_cast<int16_t>(static_cast<float>(a[c]) + (static_cast<float>(b[c]) - a[c]) * frac);
        p->cursor += step;
    }
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // The format may not change (only rate and channel count), so the effect can rely on 16 bits.
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        // The message is copied before the shutdown call, which could replace it.
        if (error) *error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    if (format != AUDIO_S16SYS) {
        if (error) *error = "the device does not take 16-bit samples";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(frequency, channels));
}

MixerAudioBackend::MixerAudioBackend(int frequency, int channels)
    : frequency_(frequency), channels_(channels), carrierBytes_(4096, 0) {
    // The chunk points into carrierBytes_ without copying, so that vector must keep its buffer for
    // as long as the carrier exists.
    carrier_ = Mix_QuickLoad_RAW(carrierBytes_.data(), static_cast<Uint32>(carrierBytes_.size()));
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);  // removes every effect before the playbacks they read go
    voices_.clear();
    Mix_FreeChunk(carrier_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the kept conversion or makes one. Map nodes do not move, so the result and its samples
// stay put as more clips are added. A failure is not kept, so the next Start tries again.
const MixerAudioBackend::Converted* MixerAudioBackend::Convert(const AudioClipPtr& clipPtr) {
    const AudioClip& clip = *clipPtr;
    auto found = converted_.find(&clip);
    if (found != converted_.end()) return &found->second;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.frequency(), AUDIO_S16SYS,
                          static_cast<Uint8>(channels_), frequency_) < 0) {
        Log::Warning(std::string("audio: cannot convert clip '") + clip.name() + "': " + SDL_GetError());
        return nullptr;
    }
    const size_t inSamples = clip.samples().size();
    Converted converted;
    converted.clip = clipPtr;
    // SDL converts in place, so the buffer needs room for len_mult times the input. For example,
    // 1000 mono samples made stereo at the same rate come to 4000 bytes, and the last resize trims
    // the vector to 2000 samples.
    converted.samples.resize(inSamples * static_cast<size_t>(std::max(1, cvt.len_mult)) + 8);
    std::memcpy(converted.samples.data(), clip.samples().data(), inSamples * sizeof(int16_t));
    cvt.len = static_cast<int>(inSamples * sizeof(int16_t));
    cvt.buf = reinterpret_cast<Uint8*>(converted.samples.data());
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning(std::string("audio: cannot convert clip '") + clip.name() + "': " + SDL_GetError());
        return nullptr;
    }
    converted.samples.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) / sizeof(int16_t) : inSamples);
    return &converted_.emplace(&clip, std::move(converted)).first->second;
}

// Null for a voice that was not started, was stopped or got no channel; callers then leave the
// mixer alone.
MixerAudioBackend::Voice* MixerAudioBackend::Owned(const void* voice) {
    auto found = voices_.find(voice);
    if (found == voices_.end() || found->second.channel < 0) return nullptr;
    return &found->second;
}

void MixerAudioBackend::Start(const void* voice, const AudioClipPtr& clip, float offsetSeconds, float volume,
                              bool loop, float pitch) {
    // The old sound goes first, so a restarted voice holds one channel at most, and a null clip
    // simply silences it.
    Stop(voice);
    const Converted* converted = clip ? Convert(clip) : nullptr;
    if (!converted || !carrier_) return;
    auto playback = std::make_unique<Playback>();
    playback->samples = converted->samples.data();
    playback->channels = channels_;
    playback->frames = converted->samples.size() / static_cast<size_t>(channels_);
    // In device frames: 0.5 seconds at 48000 Hz starts at frame 24000. A negative offset starts at
    // 0.
    playback->cursor = std::max(0.0, static_cast<double>(offsetSeconds) * frequency_);
    playback->pitch = pitch;
    playback->loop = loop;

    const int channel = Mix_PlayChannel(-1, carrier_, -1);
    if (channel < 0 || channel >= kChannels) {
        if (!warnedFull_) Log::Warning("audio: every mixer channel is busy; a sound is not heard");
        warnedFull_ = true;
        return;
    }
    Mix_Volume(channel, MixVolume(volume));
    // Until the effect is in, the channel plays the silent carrier: nothing to hear.
    Mix_RegisterEffect(channel, Render, nullptr, playback.get());
    // The voice's own flag stays false, so lifting the global pause sets it going.
    if (globalPause_) Mix_Pause(channel);
    Voice& v = voices_[voice];
    v.channel = channel;
    v.paused = false;
    // Moving the unique_ptr leaves the Playback at the address the effect already holds.
    v.playback = std::move(playback);
}

void MixerAudioBackend::Stop(const void* voice) {
    if (Voice* v = Owned(voice)) {
        Mix_HaltChannel(v->channel);  // under the audio lock: the effect is gone when this returns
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
        // Under a global pause only the flag changes; SetGlobalPause(false) then resumes the
        // channel.
        if (!globalPause_) Mix_Resume(v->channel);
    }
}

void MixerAudioBackend::SetVolume(const void* voice, float volume) {
    if (Voice* v = Owned(voice)) Mix_Volume(v->channel, MixVolume(volume));
}

void MixerAudioBackend::SetLoop(const void* voice, bool loop) {
    // A finished one-shot keeps its channel and its cursor past the end, so switching loop on
    // makes it sound again.
    if (Voice* v = Owned(voice)) v->playback->loop = loop;
}

void MixerAudioBackend::SetPitch(const void* voice, float pitch) {
    if (Voice* v = Owned(voice)) v->playback->pitch = pitch;
}

void MixerAudioBackend::SetGlobalPause(bool paused) {
    globalPause_ = paused;
    for (auto& [key, v] : voices_) {
        if (v.channel < 0) continue;
        if (paused)
            Mix_Pause(v.channel);
        else if (!v.paused)
            Mix_Resume(v.channel);
    }
}

}  // namespace engine
