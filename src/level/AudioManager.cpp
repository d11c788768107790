/*
 * Plays clips chosen by index from three lists over two shared audio sources. Operations read the
 * stored sound or music setting when called, so a change takes effect at the next call. Several
 * tool sounds are guarded by the one flag first: a repeated start call is ignored until a stop,
 * pause or wheel call clears it. Follow-up clips wait in a coroutine until the effects source is
 * silent, and stopping the grinder or spray cancels them.
 */
#include "level/AudioManager.h"

#include "core/PrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/AudioTweens.h"
#include "platform/tween/ValueTween.h"

using engine::AudioClipPtr;
using engine::AudioSource;
using engine::PlayerPrefs;

AudioManager* AudioManager::instance = nullptr;

void AudioManager::Awake() {
    instance = this;
}

// Clears the pointer only if it is still this object, so a manager that woke later keeps its
// place.
void AudioManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Something else may have paused the whole game's audio (an advert); the game never wants that.
void AudioManager::Update() {
    if (engine::AudioListener::pause()) engine::AudioListener::SetPause(false);
}

bool AudioManager::SoundOn() {
    return PlayerPrefs::GetInt(PrefKeys::sound) == 1;
}
bool AudioManager::MusicOn() {
    return PlayerPrefs::GetInt(PrefKeys::music) == 1;
}

// Changes only the clip. Volume and loop stay as the last sound left them, so callers that need
// particular values set them beforehand.
void AudioManager::Play(AudioSource* source, const AudioClipPtr& clip) {
    source->SetClip(clip);
    source->Play();
}

void AudioManager::PlayEffect(const AudioClipPtr& clip, float volume, bool loop) {
    audioSource->SetVolume(volume);
    audioSource->SetLoop(loop);
    Play(audioSource, clip);
}

// Starts looping at volume 0 and climbs over one second, to 0.5 for the grinder and 0.1 for the
// spray.
void AudioManager::FadeIn(const AudioClipPtr& clip, float to) {
    PlayEffect(clip, 0, true);
    engine::DOFade(*audioSource, to, 1);
}

void AudioManager::StopEffect() {
    audioSource->SetLoop(false);
    first = false;
    audioSource->Stop();
}

// The coroutine keeps a pointer to the list, so pass one that outlives it, such as this
// component's own members.
void AudioManager::FollowUp(const Clips& clips, int index) {
    StartCoroutine(wait(&clips, index, false));
}

// The follow-ups are this component's only routines.
void AudioManager::CancelPending() {
    canceledIdle = true;
    StopAllCoroutines();
    // Ends a fade that is still running; otherwise it would go on changing the volume after the
    // stop calls set their own.
    engine::DOKill(*audioSource);
}

// A looping clip holds this routine until something stops the source. The cancel flag is read
// after the wait, so a cancellation made meanwhile counts. With _check false, the clip inherits
// the source's current volume and loop.
engine::Routine AudioManager::wait(const Clips* _clip, int _value, bool _check) {
    if (!SoundOn()) co_return;
    while (audioSource->isPlaying()) co_await engine::NextFrame{};
    audioSource->SetClip((*_clip)[_value]);
    if (canceledIdle) co_return;
    if (_check) {
        audioSource->SetVolume(0.5f);
        audioSource->SetLoop(true);
    }
    audioSource->Play();
}

void AudioManager::ClickSound() {
    if (SoundOn()) Play(audioSource, audioClips[4]);
}

void AudioManager::SellCar() {
    if (!SoundOn()) return;
    Play(audioSource, audioClips[1]);
    FollowUp(audioClips, 2);
}

void AudioManager::OfferFirst() {
    if (SoundOn()) Play(audioSource, audioClips[3]);
}

void AudioManager::NextOfferSlide() {
    if (SoundOn()) Play(audioSource, audioClips[5]);
}

void AudioManager::Confetti() {
    if (!SoundOn()) return;
    audioSource->SetVolume(1);
    Play(audioSource, audioClips[0]);
}

void AudioManager::ErrorSound() {
    if (SoundOn()) Play(audioSource, audioClips[11]);
}

// Queued instead of played at once, so it does not cut off the sound now on the effects source.
void AudioManager::unlockBoxAudio() {
    if (SoundOn()) FollowUp(audioClips, 10);
}

void AudioManager::fullBoxAudio() {
    if (SoundOn()) FollowUp(audioClips, 8);
}

void AudioManager::BoxAudio() {
    if (SoundOn()) Play(audioSource, audioClips[9]);
}

void AudioManager::BuyCar() {
    if (SoundOn()) Play(audioSource, audioClips[6]);
}

void AudioManager::MoneyReduction() {
    if (SoundOn()) Play(audioSource, audioClips[7]);
}

void AudioManager::GrindStart() {
    if (!SoundOn() || first) return;
    canceledIdle = false;
    FadeIn(physicClips[1], 0.5f);
    first = true;
}

// The old fade is killed before the new one starts, since the reverse order would kill the
// fade-out too. Fading only lowers the volume, so looping is turned off to let the clip run out.
// Clearing otherFirst makes the next spark call set up its source again instead of unpausing one
// without a clip.
void AudioManager::GrindStop() {
    if (!SoundOn()) return;
    CancelPending();
    audioSource->SetLoop(false);
    engine::DOFade(*audioSource, 0, 0.5f);
    otherSource->SetClip(nullptr);
    first = false;
    otherFirst = false;
}

void AudioManager::SprayStart() {
    if (!SoundOn() || first) return;
    canceledIdle = false;
    FadeIn(physicClips[4], 0.1f);
    first = true;
}

void AudioManager::SprayStop() {
    if (!SoundOn()) return;
    CancelPending();
    audioSource->SetVolume(0.1f);
    audioSource->SetLoop(false);
    // Repeated stop calls find the tail clip already set and do not restart it.
    if (audioSource->clip() != physicClips[5]) Play(audioSource, physicClips[5]);
    first = false;
}

void AudioManager::HammerFull() {
    if (SoundOn()) PlayEffect(physicClips[7], 0.1f, false);
}

void AudioManager::HammerNull() {
    if (SoundOn()) PlayEffect(physicClips[6], 0.1f, false);
}

void AudioManager::LeverStart() {
    if (SoundOn()) PlayEffect(physicClips[9], 0.25f, false);
}

void AudioManager::LeverIdle() {
    if (SoundOn()) PlayEffect(physicClips[8], 0.25f, false);
}

// Leaves first alone, because the lever sounds neither test nor set it.
void AudioManager::LeverStop() {
    if (!SoundOn()) return;
    audioSource->SetLoop(false);
    audioSource->Stop();
}

// Not looped, so the clip sounds once per gesture: first blocks further calls even after it has
// ended, until LaserStop.
void AudioManager::LaserAudio() {
    if (!SoundOn() || first) return;
    PlayEffect(physicClips[10], 0.25f, false);
    first = true;
}

void AudioManager::LaserStop() {
    if (SoundOn()) StopEffect();
}

void AudioManager::ScrapAudio() {
    if (!SoundOn() || first) return;
    PlayEffect(physicClips[11], 0.25f, false);
    first = true;
}

void AudioManager::ScrapStop() {
    if (SoundOn()) StopEffect();
}

void AudioManager::FoamAudio() {
    if (!SoundOn() || first) return;
    PlayEffect(physicClips[12], 0.25f, true);
    first = true;
}

void AudioManager::FoamStop() {
    if (SoundOn()) StopEffect();
}

void AudioManager::WashAudio() {
    if (!SoundOn() || first) return;
    PlayEffect(physicClips[13], 0.35f, true);
    first = true;
}

void AudioManager::WashStop() {
    if (SoundOn()) StopEffect();
}

void AudioManager::ScrewAudio() {
    if (!SoundOn() || first) return;
    canceledIdle = false;
    PlayEffect(physicClips[14], 0.1f, false);
    // Queued after clip 14 has started; on a silent source clip 15 would play immediately. It
    // keeps the volume of 0.1 and the loop setting made for clip 14.
    FollowUp(physicClips, 15);
    first = true;
}

void AudioManager::ScrewOut() {
    if (!SoundOn() || first) return;
    canceledIdle = false;
    PlayEffect(physicClips[16], 0.1f, false);
    first = true;
}

void AudioManager::ScrewStop() {
    if (SoundOn()) StopEffect();
}

void AudioManager::ScrewPause() {
    if (!SoundOn()) return;
    audioSource->SetLoop(false);
    first = false;
    audioSource->Pause();
}

void AudioManager::WheelOn() {
    if (!SoundOn()) return;
    first = false;
    PlayEffect(physicClips[17], 0.25f, false);
}

void AudioManager::WheelOff() {
    if (!SoundOn()) return;
    first = false;
    // Set here because the follow-up routine leaves the volume untouched.
    audioSource->SetVolume(0.25f);
    FollowUp(physicClips, 18);
}

// The first call sets up the loop; later ones only undo the pause from GrindParticleSoundOff, so
// the sound resumes where it left off.
void AudioManager::GrindParticleSound() {
    if (!SoundOn()) return;
    if (otherFirst) {
        otherSource->UnPause();
        return;
    }
    otherSource->SetVolume(0.05f);
    otherSource->SetLoop(true);
    Play(otherSource, otherClips[0]);
    otherFirst = true;
}

void AudioManager::GrindParticleSoundOff() {
    if (SoundOn()) otherSource->Pause();
}

void AudioManager::GlowAudio() {
    if (!SoundOn()) return;
    otherSource->SetVolume(0.5f);
    otherSource->SetLoop(false);
    Play(otherSource, otherClips[1]);
}

// Follows the music setting, not the sound one, but shares its source with the sparks and glow:
// starting any of them replaces the clip there.
void AudioManager::backSound() {
    if (!MusicOn()) return;
    otherSource->SetVolume(0.1f);
    otherSource->SetLoop(true);
    Play(otherSource, otherClips[2]);
}

void AudioManager::backOff() {
    if (MusicOn()) otherSource->Stop();
}

void AudioManager::cancelAudio() {
    if (!SoundOn()) return;
    audioSource->SetLoop(false);
    otherSource->SetLoop(false);
    first = false;
    audioSource->Stop();
    // With the clip cleared, a later SprayStop no longer finds its tail clip in place and can play
    // it again.
    audioSource->SetClip(nullptr);
    otherSource->Stop();
}
