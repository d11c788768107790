/*
 * Keeps the settings bar's sound, haptic and music switches in step with the stored preferences.
 * Start brings the icons, the haptics service and the music source into line with the stored
 * values; each change method then flips one key and updates its icon from the new value. The
 * sprites and the music source belong together only through these calls, so a key written
 * elsewhere is not shown until Start runs again.
 */
#include "level/SettingsManager.h"

#include "core/FirstRunSettings.h"
#include "core/PrefKeys.h"
#include "level/AudioManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Services.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"

using engine::PlayerPrefs;

namespace {

bool IsOn(const char* key) {
    return PlayerPrefs::GetInt(key) == 1;
}

// 1 becomes 0; anything else, a missing key included, becomes 1.
bool Flip(const char* key) {
    bool on = !IsOn(key);
    PlayerPrefs::SetInt(key, on ? 1 : 0);
    return on;
}

void Show(engine::Image* image, bool on, const std::shared_ptr<engine::Sprite>& open,
          const std::shared_ptr<engine::Sprite>& closed) {
    if (image) image->sprite = on ? open : closed;
}

}  // namespace

void SettingsManager::Start() {
    // Comes before the keys are read, so the icons show the first-run values.
    FirstRunSettings::Apply();
    ShowSound(IsOn(PrefKeys::sound));
    ShowHaptic(IsOn(PrefKeys::haptic));
    engine::Services::Haptics().SetEnabled(IsOn(PrefKeys::haptic));
    bool musicOn = IsOn(PrefKeys::music);
    ShowMusic(musicOn);
    engine::AudioSource* second = audioManager ? audioManager->otherSource : nullptr;
    // The icons and haptics are already set by now; only the music needs the source.
    if (!second) return;
    if (musicOn) {
        second->SetVolume(0.1f);
        second->Play();
    } else {
        SilenceMusic();
    }
}

void SettingsManager::SetBar(bool open) {
    if (anim) anim->SetBool("open", open);
}

void SettingsManager::openBar() {
    SetBar(true);
}
void SettingsManager::closeBar() {
    SetBar(false);
}
void SettingsManager::SelectAnim() {
    // The open state is held by the animator, not here. Without one, SetBar is called but does
    // nothing.
    SetBar(!(anim && anim->GetBool("open")));
}

void SettingsManager::changeHaptic() {
    bool on = Flip(PrefKeys::haptic);
    ShowHaptic(on);
    engine::Services::Haptics().SetEnabled(on);
    engine::Log::Info(on ? "volume1" : "volume0");
}

void SettingsManager::changeSound() {
    // Only the stored value and the icon change here; no audio source is touched.
    ShowSound(Flip(PrefKeys::sound));
}

void SettingsManager::changeMusic() {
    bool on = Flip(PrefKeys::music);
    ShowMusic(on);
    if (on) {
        if (audioManager) audioManager->backSound();
    } else {
        SilenceMusic();
    }
}

void SettingsManager::SilenceMusic() {
    engine::AudioSource* second = audioManager ? audioManager->otherSource : nullptr;
    if (!second) return;
    // Both volume and playback are stopped, so turning the music on again has to restore both, as
    // Start does.
    second->SetVolume(0);
    second->Pause();
}

void SettingsManager::ShowHaptic(bool on) {
    Show(haptic, on, openHaptic, closeHaptic);
}
void SettingsManager::ShowSound(bool on) {
    Show(sound, on, openSound, closeSound);
}
void SettingsManager::ShowMusic(bool on) {
    Show(music, on, openMusic, closeMusic);
}
