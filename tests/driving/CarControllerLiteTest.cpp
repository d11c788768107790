/*
 * Drives a joystick car through a simulated world and checks what its controller reads, computes
 * and hands to the wheels. LiteCar builds floor, stick, body and wheels in the current harness, so
 * it must be created after the harness and not used once that is replaced. A test pushes the
 * stick, lets time pass and then compares the controller's fields with the wheel colliders and the
 * car's motion. Where an exact speed matters, it sets the velocity and calls Update itself. The
 * engine pitch is a plain function and is tested without a world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "driving/CarControllerLite.h"
#include "driving/FreeDriveManager.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Input.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelVehicle.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr Vector2 kStickCenter{540, 420};
constexpr float kStickRadius = 200;

// The joystick car on a flat floor, its stick pushed by hand.
struct LiteCar {
    CarControllerLite* car;
    Joystick* stick;
    AudioSource* engine;

    explicit LiteCar(CarType type = CarType::FourWheelDrive, float maxSpeed = 200) {
        auto* floor = GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, which puts its top face at height 0.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {600, 1, 600};

        GameObject* stickObject = GameObject::Create("Stick");
        auto* rect = stickObject->AddComponent<RectTransform>();
        rect->SetSizeDelta({2 * kStickRadius, 2 * kStickRadius});
        stickObject->transform().SetPosition({kStickCenter.x, kStickCenter.y, 0});
        stick = stickObject->AddComponent<Joystick>();

        GameObject* root = GameObject::Create("Car");
        root->transform().SetPosition({0, 0.9f, 0});
        root->AddComponent<BoxCollider>()->size = {1.7f, 0.5f, 4};
        root->AddComponent<Rigidbody>()->mass = 1200;
        engine = root->AddComponent<AudioSource>();
        engine->SetClip(ClipSynth::Get("engine"));
        GameObject* centre = GameObject::Create("CenterOfMass", &root->transform());
        centre->transform().SetLocalPosition({0, -0.3f, 0});
        car = root->AddComponent<CarControllerLite>();
        car->floatingJoystick = stick;
        car->CenterOfMass = &centre->transform();
        car->maxMotorTorque = 900;
        car->maxSpeed = maxSpeed;
        car->brakePower = 3000;
        car->carType = type;
        // Addresses of the controller's own fields, so that the loop below can fill them. The
        // three arrays must keep the same order, front left, front right, rear left, rear right,
        // or a wheel would sit at another's corner.
        WheelCollider** wheels[4] = {&car->Wheel_Collider_Front_Left, &car->Wheel_Collider_Front_Right,
                                     &car->Wheel_Collider_Rear_Left, &car->Wheel_Collider_Rear_Right};
        Transform** meshes[4] = {&car->Wheel_Mesh_Front_Left, &car->Wheel_Mesh_Front_Right,
                                 &car->Wheel_Mesh_Rear_Left, &car->Wheel_Mesh_Rear_Right};
        const Vector3 places[4] = {
            {-0.8f, -0.2f, 1.3f}, {0.8f, -0.2f, 1.3f}, {-0.8f, -0.2f, -1.3f}, {0.8f, -0.2f, -1.3f}};
        for (int w = 0; w < 4; ++w) {
            GameObject* spring = GameObject::Create("Wheel", &root->transform());
            spring->transform().SetLocalPosition(places[w]);
            *wheels[w] = spring->AddComponent<WheelCollider>();
            (*wheels[w])->radius = 0.33f;
            *meshes[w] = &GameObject::Create("Wheel Mesh", &root->transform())->transform();
        }
        root->AddComponent<WheelVehicle>();
    }

    void Push(Vector2 direction) {
        PointerEventData e;
        // A direction of length 1 lands on the rim. {1, 1} lands about 283 px out, beyond the 200
        // px radius, and the stick then reads about 0.71 on each axis.
        e.position = kStickCenter + direction * kStickRadius;
        stick->OnDrag(e);
    }
    float yaw() const {
        // The angle is brought from 0..360 to -180..180 so that its sign tells the side: a left
        // turn read as 350 becomes -10.
        float y = Quat::EulerAngles(car->transform().rotation()).y;
        return y > 180 ? y - 360 : y;
    }
    Vector3 position() const { return car->transform().position(); }
};

class CarControllerLiteTest : public ::testing::Test {
  protected:
    CarControllerLiteTest() { Fresh(); }
    ~CarControllerLiteTest() override {
        InputDriver::ReleaseAll();
        // The flag and the pressed keys are static state that no harness owns, so they are put
        // back by hand for the next test.
        FreeDriveManager::TimePanelValue = false;
    }
    void Fresh() {
        h.reset();
        // Steps of 1/50 s, so Seconds(1) is 50 of them. The flag below is static and is set again
        // for each new world, since with it off the car ignores the stick.
        h.emplace(Harness::Options{1.0f / 50.0f, 1});
        FreeDriveManager::TimePanelValue = true;
    }
    void Seconds(float s) { h->StepSeconds(s); }
    std::optional<Harness> h;
};

TEST_F(CarControllerLiteTest, TheCarAcceleratesSteersAndReversesAsTheStickSays) {
    struct Case {
        const char* name;
        Vector2 stick;
        float ahead;  // sign of the distance gone along +z
        float turn;   // sign of the heading change
    } cases[] = {{"forward", {0, 1}, 1, 0},
                 {"right", {1, 1}, 1, 1},
                 {"left", {-1, 1}, 1, -1},
                 {"back", {0, -1}, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        LiteCar test;
        // The car is created above the floor, so it gets a second to drop onto its wheels before
        // the stick is pushed.
        Seconds(1);
        test.Push(c.stick);
        Seconds(2.5f);
        const Vector2 read = glm::normalize(c.stick);  // the stick stops at its rim
        EXPECT_FLOAT_EQ(test.car->horizontal, read.x);
        EXPECT_FLOAT_EQ(test.car->vertical, read.y);
        // Full sideways stick gives 20 degrees. The diagonal cases read about 0.71 and so steer
        // about 14.1 degrees, at the front wheels only.
        EXPECT_FLOAT_EQ(test.car->tireAngle, 20 * read.x);
        EXPECT_EQ(test.car->Wheel_Collider_Front_Left->steerAngle, test.car->tireAngle);
        EXPECT_EQ(test.car->Wheel_Collider_Rear_Left->steerAngle, 0);
        // Multiplying by the expected sign lets one comparison serve both directions: a car that
        // backed to z = -3 gives -3 * -1 = 3, which passes.
        EXPECT_GT(test.position().z * c.ahead, 2) << "z " << test.position().z;
        if (c.turn == 0)
            EXPECT_NEAR(test.yaw(), 0, 1);
        else
            EXPECT_GT(test.yaw() * c.turn, 10) << "heading " << test.yaw();
        EXPECT_GT(test.car->carSpeed, 3);
        // 3.6 turns metres a second into kilometres an hour, and the result is rounded to a whole
        // number.
        EXPECT_EQ(test.car->carSpeedConverted, std::nearbyint(test.car->carSpeed * 3.6f));
        Vector3 hub;
        Quaternion turn;
        test.car->Wheel_Collider_Front_Left->GetWorldPose(hub, turn);
        EXPECT_TRUE(Vec3::Approximately(test.car->Wheel_Mesh_Front_Left->position(), hub))
            << "the visible wheel follows its collider";
    }
}

TEST_F(CarControllerLiteTest, SpeedInKilometresAnHourRoundsHalvesToEven) {
    LiteCar test;
    Seconds(0.1f);
    // 2.5 km/h is the telling case: rounding halves away from zero would give 3, halves to even
    // gives 2. 3.5 comes out as 4 either way.
    struct Case {
        float metresPerSecond;
        float kmh;
    } cases[] = {{2.5f / 3.6f, 2}, {3.5f / 3.6f, 4}, {10, 36}, {0, 0}};
    test.car->carRigidbody->useGravity = false;
    for (const Case& c : cases) {
        test.car->carRigidbody->SetVelocity({0, 0, c.metresPerSecond});
        // Called directly, with no physics step since the velocity was set, so friction and the
        // springs can't alter the speed before it is read.
        test.car->Update();
        EXPECT_EQ(test.car->carSpeedConverted, c.kmh) << c.metresPerSecond;
    }
}

TEST_F(CarControllerLiteTest, TheDriveTypePicksTheDrivenWheels) {
    struct Case {
        CarType type;
        bool front, rear;
    } cases[] = {{CarType::FrontWheelDrive, true, false},
                 {CarType::RearWheelDrive, false, true},
                 {CarType::FourWheelDrive, true, true}};
    for (const Case& c : cases) {
        Fresh();
        LiteCar test(c.type);
        Seconds(0.5f);
        test.Push({0, 1});
        Seconds(1);
        // Each driven wheel gets the full 900. The torque is not shared out, so four-wheel drive
        // puts twice as much on the road as the other two types.
        EXPECT_EQ(test.car->motorTorque, 900);
        EXPECT_EQ(test.car->Wheel_Collider_Front_Left->motorTorque, c.front ? 900 : 0);
        EXPECT_EQ(test.car->Wheel_Collider_Front_Right->motorTorque, c.front ? 900 : 0);
        EXPECT_EQ(test.car->Wheel_Collider_Rear_Left->motorTorque, c.rear ? 900 : 0);
        EXPECT_EQ(test.car->Wheel_Collider_Rear_Right->motorTorque, c.rear ? 900 : 0);
        EXPECT_GT(test.position().z, 1) << "every drive type moves the car";
    }
}

TEST_F(CarControllerLiteTest, AtTheSpeedLimitTheTorqueStopsAndOneBelowItIsFull) {
    LiteCar test(CarType::FourWheelDrive, 30);
    Seconds(0.5f);
    test.Push({0, 1});
    // The step limit ends the wait if the car never gets to 30, and the assertion then stops the
    // test.
    ASSERT_TRUE(h->StepUntil([&] { return test.car->carSpeedConverted >= 30; }, 1000));
    EXPECT_EQ(test.car->motorTorque, 0);
    Seconds(3);
    // Torque is cut at 30, not before, so the last powered step may carry the car slightly past
    // it. One unit of overshoot is allowed.
    EXPECT_LE(test.car->carSpeedConverted, 31) << "the car holds the limit";

    // 29 km/h is about 8.06 m/s. The stick is still held from the push above, so full torque must
    // be back at once, without easing off near the limit.
    test.car->carRigidbody->SetVelocity({0, 0, 29 / 3.6f});
    test.car->Update();
    EXPECT_EQ(test.car->carSpeedConverted, 29);
    EXPECT_EQ(test.car->motorTorque, 900);
}

TEST_F(CarControllerLiteTest, TheHandbrakeCutsTheTorqueAndLocksTheRearWheels) {
    LiteCar test;
    Seconds(0.5f);
    test.Push({0, 1});
    Seconds(3);
    float fast = test.car->carSpeed;
    // The car must be well under way first, or the loss of 3 m/s asked for below could not show.
    ASSERT_GT(fast, 10);
    InputDriver::KeyDown(KeyCode::Space);
    Seconds(1);
    EXPECT_TRUE(test.car->hBrake);
    EXPECT_EQ(test.car->motorTorque, 0);
    // This is the whole brakePower on each rear wheel, while the front wheels stay free.
    EXPECT_EQ(test.car->Wheel_Collider_Rear_Left->brakeTorque, 3000);
    EXPECT_EQ(test.car->Wheel_Collider_Rear_Right->brakeTorque, 3000);
    EXPECT_EQ(test.car->Wheel_Collider_Front_Left->brakeTorque, 0);
    EXPECT_LT(test.car->carSpeed, fast - 3);
    InputDriver::KeyUp(KeyCode::Space);
    Seconds(0.1f);
    EXPECT_EQ(test.car->Wheel_Collider_Rear_Left->brakeTorque, 0) << "letting go frees the wheels";
}

TEST_F(CarControllerLiteTest, WithoutTheTimerTheStickDoesNothingAndTheEngineIsSilent) {
    // Turned off after the fixture turned it on, and before the car exists, so no step runs with
    // the stick enabled.
    FreeDriveManager::TimePanelValue = false;
    LiteCar test;
    Seconds(0.5f);
    test.Push({0, 1});
    Seconds(2);
    EXPECT_EQ(test.car->vertical, 0);
    EXPECT_EQ(test.car->motorTorque, 0);
    EXPECT_NEAR(test.position().z, 0, 0.05f);
    EXPECT_EQ(test.engine->volume(), 0);
    EXPECT_TRUE(test.engine->isPlaying()) << "the engine runs, silently";

    // The stick has been held all along. Turning the flag on is enough to bring torque and sound,
    // with no new push.
    FreeDriveManager::TimePanelValue = true;
    Seconds(0.1f);
    EXPECT_EQ(test.engine->volume(), 0.25f);
    EXPECT_EQ(test.car->motorTorque, 900);
}

TEST(CarControllerLiteEnginePitch, FollowsTheSpeedBandsWithThrottle) {
    // With throttle, the pitch follows from the speed alone and the old 1.4 leaves no trace. Each
    // upper bound belongs to the lower band: 45 gives 40 / 40 * 0.4 + 0.1 = 0.5, while 46 drops to
    // 1 / 40 * 0.4 + 0.3 = 0.31, as after a gear change. Without throttle the old pitch counts: at
    // speed 60 over half a second, 1.0 falls to 0.95, while 0.3 is already under the floor of 0.35
    // and stays as it is.
    struct Case {
        float pitch, v, throttle, dt;
        float expected;
    } cases[] = {
        {1.4f, 3, 1, 0.02f, 0.15f},                            // crawling
        {1.4f, 5, 0, 0.02f, 0.15f},                            // crawling without throttle
        {1.4f, 25, 1, 0.02f, (25 - 5) / 40.0f * 0.4f + 0.1f},  // first band
        {1.4f, 45, 1, 0.02f, 0.5f},
        {1.4f, 46, 1, 0.02f, (46 - 45) / 40.0f * 0.4f + 0.3f},
        {1.4f, 100, 1, 0.02f, (100 - 85) / 30.0f * 0.4f + 0.4f},
        {1.4f, 145, 1, 0.02f, 0.9f},
        {1.4f, 146, 1, 0.02f, 1.12f},  // the band above starts higher
        {1.4f, 200, 1, 0.02f, 1.5f},
        {1.0f, 60, 0, 0.5f, 0.95f},  // coasting fast: falls by 0.1 a second
        {0.3f, 60, 0, 0.5f, 0.3f},   // not below 0.35
        {0.8f, 20, 0, 0.02f, 0.8f},  // coasting slowly: unchanged
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CarControllerLite::EnginePitch(c.pitch, c.v, c.throttle, c.dt), c.expected, 1e-5)
            << "v " << c.v << " throttle " << c.throttle;
}

}  // namespace
