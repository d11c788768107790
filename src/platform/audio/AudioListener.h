#pragma once

namespace engine {

// The ears of the game: one global pause and one global volume over every source.
class AudioListener {
  public:
    static bool pause();
    static void SetPause(bool paused);
    // 0..1, multiplies every source's volume.
    static float volume();
    static void SetVolume(float volume);
    // Back to playing at full volume (a new engine starts like this).
    static void Reset();
};

}  // namespace engine
