#pragma once

namespace engine {

class Engine;

struct Audio {
    // Adds the audio system: SDL2_mixer when there is a window and a sound device, otherwise a
    // silent backend that keeps every source's state all the same. No device is not an error.
    static void Install(Engine& engine, bool headless);
};

}  // namespace engine
