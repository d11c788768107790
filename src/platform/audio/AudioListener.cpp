/*
 * Stores a process-wide pause flag and volume; setters notify nobody, as the audio system and the
 * sources read the values when they advance.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

namespace engine {
namespace {
bool g_pause = false;
float g_volume = 1;
}  // namespace

bool AudioListener::pause() {
    return g_pause;
}
void AudioListener::SetPause(bool paused) {
    g_pause = paused;
}
float AudioListener::volume() {
    return g_volume;
}
void AudioListener::SetVolume(float volume) {
    g_volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioListener::Reset() {
    g_pause = false;
    g_volume = 1;
}

}  // namespace engine
