/*
 * Unpauses the audio listener and sets its volume to 1 on every update, whatever the stored sound
 * setting says; the text, if there is one, then shows both.
 */
#include "level/systemControl.h"

#include <sstream>

#include "core/PrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/AudioListener.h"
#include "platform/ui/Text.h"

void systemControl::Update() {
    int sound = engine::PlayerPrefs::GetInt(PrefKeys::sound);
    engine::AudioListener::SetPause(false);
    engine::AudioListener::SetVolume(1);
    if (!text) return;
    std::ostringstream line;
    line << "Value=" << sound << "Volume= " << engine::AudioListener::volume()
         << "Pause=" << (engine::AudioListener::pause() ? "True" : "False");
    text->text = line.str();
}
