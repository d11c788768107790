#pragma once

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

namespace engine {

// Plays one clip at a time. Its state (playing, paused, time, loop) is the truth the game reads,
// kept the same whether a sound device exists or not: time runs on real (unscaled) frame time,
// times the pitch, and a clip that is not looping stops by itself at its end. Disabling the
// source or deactivating its object stops it.
class AudioSource : public Component {
  public:
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    // A new clip stops the old one.
    void SetClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake = false;

    // From the start of the clip (or from time() when it was set while stopped).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing, paused or not (a paused source is not playing; the global pause does not count).
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float seconds);

    // Engine side: the audio system moves the clock on (not on the frame the source started, so a
    // 1 s clip ends on the frame a 1 s wait started with it ends).
    void Advance(float realSeconds);
    float EffectiveVolume() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void StartVoice();
    void StopVoice();

    AudioClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    float time_ = 0;
    float sentVolume_ = -1;
    int64_t startedFrame_ = -1;
    bool loop_ = false;
    bool mute_ = false;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
