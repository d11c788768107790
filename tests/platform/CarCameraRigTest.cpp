/*
 * Poses a car in a scene and checks where the camera rig sits and looks for each preset, then
 * checks how the engine's pitch follows speed. The camera test advances by simulated Tab presses,
 * with a harness step after each press and each release. The sound test calls PitchAt directly and
 * needs no scene.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Input.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/CarCameraRig.h"
#include "platform/physics/CarEngineSound.h"

using namespace engine;

namespace {

TEST(CarCameraRigTest, EachPresetSitsInTheCarsFrameAndTheKeyCyclesThem) {
    Harness h;
    auto* car = GameObject::Create("Car");
    car->transform().SetPosition({10, 0, 5});
    car->transform().SetEulerAngles({0, 90, 0});  // facing +x
    auto* rig = GameObject::Create("Camera")->AddComponent<CarCameraRig>();
    rig->target = &car->transform();
    // The fourth row repeats preset 0 because the third Tab press must wrap round. With the car at
    // x = 10, preset 0 lies 5.5 behind it at 4.5, and preset 2 lies 2.2 ahead at 12.2.
    struct Case {
        int preset;
        Vector3 at;  // behind the car is -x now
    } cases[] = {
        {0, {10 - 5.5f, 2.2f, 5}}, {1, {0, 4.5f, 5}}, {2, {12.2f, 1.1f, 5}}, {0, {10 - 5.5f, 2.2f, 5}}};
    for (const Case& c : cases) {
        EXPECT_EQ(rig->active, c.preset);
        rig->Snap();
        EXPECT_TRUE(Vec3::Approximately(rig->transform().position(), c.at)) << rig->activePreset().name;
        Vector3 look = glm::normalize(car->transform().position() + kUp * rig->activePreset().lookHeight -
                                      rig->transform().position());
        EXPECT_GT(glm::dot(rig->transform().forward(), look), 0.9999f) << "it looks at the car";
        InputDriver::KeyDown(KeyCode::Tab);
        h.Step();
        // The release gets a frame of its own, so the next round's KeyDown is a fresh press and
        // not a key still held.
        InputDriver::KeyUp(KeyCode::Tab);
        h.Step();
    }
    rig->presets.clear();
    rig->NextPreset();
    rig->Snap();  // no presets: the fallback, no crash
    EXPECT_EQ(rig->active, 0);
}

TEST(CarEngineSoundTest, ThePitchRisesThroughTheGearsAndDropsAtEachChange) {
    CarEngineSound sound;
    const float top = 150;
    EXPECT_FLOAT_EQ(sound.PitchAt(0, top), sound.idlePitch);
    // 150 / 5 is 30, so 29.9 and 30.1 lie on either side of the first gear change.
    float endOfFirst = sound.PitchAt(top / 5 - 0.1f, top);
    float startOfSecond = sound.PitchAt(top / 5 + 0.1f, top);
    EXPECT_GT(endOfFirst, startOfSecond) << "a gear change drops the note";
    EXPECT_GT(startOfSecond, sound.idlePitch) << "but each gear starts higher";
    EXPECT_GT(sound.PitchAt(top, top), sound.PitchAt(top * 0.7f, top));
    EXPECT_LE(sound.PitchAt(top * 3, top), sound.topPitch);
    EXPECT_FLOAT_EQ(sound.PitchAt(-40, top), sound.PitchAt(40, top)) << "reversing sounds like driving";
}

}  // namespace
