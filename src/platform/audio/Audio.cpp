/*
 * Chooses between a real mixer backend and a silent one, wraps the choice in an AudioSystem and
 * hands that to the engine; a second call changes nothing.
 */
#include "platform/audio/Audio.h"

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerAudioBackend.h"

namespace engine {

void Audio::Install(Engine& engine, bool headless) {
    if (engine.GetSystem<AudioSystem>()) return;
    std::unique_ptr<AudioBackend> backend;
    if (!headless) {
        std::string error;
        backend = MixerAudioBackend::Open(&error);
        if (!backend) Log::Warning("audio: no sound device (" + error + "); the game plays silently");
    }
    // Reached both when headless and when opening the device failed.
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    engine.AddSystem(std::make_unique<AudioSystem>(std::move(backend)));
}

}  // namespace engine
