#pragma once

#include <string>

#include "platform/Engine.h"
#include "platform/MathTypes.h"

namespace engine {

class GameObject;

// Drives a headless engine for tests, the bot and benchmarks: load scenes, script touches frame
// by frame, step frames with a fixed frame time.
class Harness {
  public:
    struct Options {
        float frameTime = 1.0f / 60.0f;
        uint64_t seed = 1;
    };
    Harness();
    explicit Harness(Options options);

    Engine& engine() { return engine_; }
    World& world() { return engine_.world(); }

    // Loads the scene and runs the frame that builds it.
    void Load(const std::string& sceneName);
    void Step(int frames = 1);
    // Steps until at least `seconds` of unscaled time has passed.
    void StepSeconds(float seconds);
    // Steps until pred holds or maxFrames pass; true when it holds.
    template <typename Pred>
    bool StepUntil(Pred pred, int maxFrames = 100000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }

    // Finger 0 by default. Each call takes effect at the next frame's input sample.
    void Press(Vector2 position, int finger = 0);
    void MoveTo(Vector2 position, int finger = 0);
    void Release(int finger = 0);
    // Press, hold for `frames`, release; steps the frames.
    void Tap(Vector2 position, int frames = 1);
    // Press at from, move to `to` over `frames` frames, release; steps the frames.
    void Drag(Vector2 from, Vector2 to, int frames);

    GameObject* Find(const std::string& name) const;

  private:
    Engine engine_;
};

}  // namespace engine
