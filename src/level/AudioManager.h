#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

// The scene's sound player: one operation per sound, over an effects channel and a second channel
// for music and ambience. Every operation checks the stored settings itself.
class AudioManager : public engine::Component {
  public:
    using Clips = std::vector<engine::AudioClipPtr>;

    static AudioManager* instance;

    Clips audioClips;   // interface and economy sounds, at least 12
    Clips physicClips;  // tool sounds, at least 19
    Clips otherClips;   // 0 grind sparks loop, 1 stage glow, 2 background music
    engine::AudioSource* audioSource = nullptr;
    engine::AudioSource* otherSource = nullptr;
    bool canceledIdle = false;  // a tool sound was stopped: pending follow-ups must not start
    bool first = false;         // the current gesture's tool sound has started
    bool otherFirst = false;    // the spark loop is set up on the second channel

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ClickSound();
    void SellCar();
    void OfferFirst();
    void NextOfferSlide();
    void Confetti();
    void ErrorSound();
    void unlockBoxAudio();
    void fullBoxAudio();
    void BoxAudio();
    void BuyCar();
    void MoneyReduction();
    void GrindStart();
    void GrindStop();
    void SprayStart();
    void SprayStop();
    void HammerFull();
    void HammerNull();
    void LeverStart();
    void LeverIdle();
    void LeverStop();
    void LaserAudio();
    void LaserStop();
    void ScrapAudio();
    void ScrapStop();
    void FoamAudio();
    void FoamStop();
    void WashAudio();
    void WashStop();
    void ScrewAudio();
    void ScrewOut();
    void ScrewStop();
    void ScrewPause();
    void WheelOn();
    void WheelOff();
    void GrindParticleSound();
    void GrindParticleSoundOff();
    void GlowAudio();
    void backSound();
    void backOff();
    void cancelAudio();

    // The follow-up routine: once the effects channel falls silent, plays _clip[_value] (looping at
    // volume 0.5 when _check) unless a tool sound was stopped in between.
    engine::Routine wait(const Clips* _clip, int _value, bool _check);

  private:
    static bool SoundOn();
    static bool MusicOn();
    void Play(engine::AudioSource* source, const engine::AudioClipPtr& clip);
    void PlayEffect(const engine::AudioClipPtr& clip, float volume, bool loop);
    void FadeIn(const engine::AudioClipPtr& clip, float to);
    void StopEffect();
    void FollowUp(const Clips& clips, int index);
    void CancelPending();
};
