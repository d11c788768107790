/*
 * Fills in missing sound settings and applies the haptic one. Only the "sound" key is tested, so
 * when it is absent stored haptic and music values are overwritten.
 */
#include "core/FirstRunSettings.h"

#include "core/PrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "platform/Services.h"

using engine::PlayerPrefs;

void FirstRunSettings::Apply() {
    if (!PlayerPrefs::HasKey(PrefKeys::sound)) {
        PlayerPrefs::SetInt(PrefKeys::sound, 1);
        PlayerPrefs::SetInt(PrefKeys::haptic, 1);
        PlayerPrefs::SetInt(PrefKeys::music, 1);
    }
    engine::Services::Haptics().SetEnabled(PlayerPrefs::GetInt(PrefKeys::haptic) == 1);
}
