/*
 * Drives a headless engine from code, with physics, tweens and audio installed, by feeding in
 * finger input and stepping frames. Frames have a fixed length and the random seed comes from the
 * options, so a run does not depend on real time.
 */
#include "platform/Harness.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"

namespace engine {

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : engine_(EngineConfig{true, options.frameTime, options.seed}) {
    Physics::Install(engine_);
    Tweens::Install(engine_);
    Audio::Install(engine_, true);
}

void Harness::Load(const std::string& sceneName) {
    SceneManager::LoadScene(sceneName);
    // LoadScene leaves the load pending; the start of the next frame carries it out.
    Step();
}

void Harness::Step(int frames) {
    engine_.RunFrames(frames);
}

void Harness::StepSeconds(float seconds) {
    // Unscaled time keeps moving when the game is paused through timeScale, so the wait still
    // ends. The small margin keeps rounding from adding a frame: 0.5 s at 1/60 s takes 30.
    double end = Time::unscaledTimeAsDouble() + seconds - 1e-6;
    while (Time::unscaledTimeAsDouble() < end) Step();
}

void Harness::Press(Vector2 position, int finger) {
    InputDriver::FingerDown(finger, position);
}
void Harness::MoveTo(Vector2 position, int finger) {
    InputDriver::FingerMove(finger, position);
}
void Harness::Release(int finger) {
    InputDriver::FingerUp(finger);
}

void Harness::Tap(Vector2 position, int frames) {
    Press(position);
    Step(frames);
    Release();
    Step();
}

void Harness::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames from x 0 to 100 the finger visits 25, 50, 75 and 100, one per frame.
        MoveTo(from + (to - from) * (static_cast<float>(i) / frames));
        Step();
    }
    Release();
    Step();
}

GameObject* Harness::Find(const std::string& name) const {
    return GameObject::Find(name);
}

}  // namespace engine
