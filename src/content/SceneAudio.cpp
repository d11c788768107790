/*
 * Puts an AudioManager and its two audio sources on one new object, then fills the manager's three
 * clip tables by clip name. The manager finds a clip by its position, so the order of each list
 * matters as much as its contents.
 */
#include "content/SceneAudio.h"

#include "level/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"

namespace content {
namespace {

// The position of a name becomes the index of its clip. A repeated name, such as "grinder", still
// takes a slot of its own.
AudioManager::Clips Clips(std::initializer_list<const char*> names) {
    AudioManager::Clips clips;
    for (const char* name : names) clips.push_back(engine::ClipSynth::Get(name));
    return clips;
}

}  // namespace

AudioManager* SceneAudio::Build(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("AudioManager", parent);
    auto* audio = object->AddComponent<AudioManager>();
    audio->audioSource = object->AddComponent<engine::AudioSource>();
    audio->otherSource = object->AddComponent<engine::AudioSource>();
    audio->audioClips = Clips({"confetti", "sell", "cash", "offer", "click", "slide", "buy", "money",
                               "boxFull", "box", "unlock", "error"});
    // Entries 0, 2 and 3 are read by no operation.
    audio->physicClips = Clips({"grinder", "grinder", "spray", "spray", "spray", "sprayEnd", "hammerMiss",
                                "hammer", "leverIdle", "lever", "laser", "scraper", "foam", "water",
                                "screwdriver", "screwSpin", "screwOut", "wheelOn", "wheelOff"});
    // Music has to stay at index 2, which the SetClip call below reads.
    audio->otherClips = Clips({"sparks", "glow", "music"});
    // What the settings bar resumes at start: the music, looping.
    audio->otherSource->SetClip(audio->otherClips[2]);
    // Only prepares the channel; playback is not started here.
    audio->otherSource->SetLoop(true);
    return audio;
}

}  // namespace content
