/*
 * Drives a box-bodied car on four sprung wheels through the physics and checks how it rests,
 * drives, brakes, slides, measures its angle and repeats itself. The fixture owns the harness, and
 * each test puts its car, with a floor where it needs one, into that world. The calls therefore
 * come in a fixed order: Fresh (the constructor has done it once), Floor, TestCar, a pause for the
 * car to drop onto its springs, then SetControls and more steps. TestCar keeps plain pointers into
 * the world, so one made before a Fresh must not be used after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/ArcadeCar.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SkidTrails.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelVehicle.h"

using namespace engine;

namespace {

// A 1,200 kg car on a flat floor, its four wheels on springs under a box body.
struct TestCar {
    GameObject* root;
    Rigidbody* body;
    ArcadeCar* car;
    WheelVehicle* vehicle;

    // At the default height the hubs start at 0.9 - 0.2 = 0.7 and the tyres' lowest points at 0.7
    // - 0.33 = 0.37 above the floor, so a new car first falls. Tests that measure driving let it
    // settle for a second before they touch the controls.
    explicit TestCar(Vector3 at = {0, 0.9f, 0}, float yaw = 0) {
        root = GameObject::Create("Car");
        root->transform().SetPosition(at);
        root->transform().SetEulerAngles({0, yaw, 0});
        root->AddComponent<BoxCollider>()->size = {1.7f, 0.5f, 4};
        body = root->AddComponent<Rigidbody>();
        body->mass = 1200;
        // The centre of mass lies at -0.3, just under the box's underside at -0.25. The lower it
        // is, the less the car rolls in a hard turn.
        body->SetCenterOfMass({0, -0.3f, 0});
        car = root->AddComponent<ArcadeCar>();
        // Left front, right front, left rear, right rear, with +z ahead and +x to the right. The
        // index also picks the slot in car->wheels, which the tests read through ArcadeCar's
        // names, so both orders have to agree.
        const Vector3 places[4] = {
            {-0.8f, -0.2f, 1.3f}, {0.8f, -0.2f, 1.3f}, {-0.8f, -0.2f, -1.3f}, {0.8f, -0.2f, -1.3f}};
        for (int w = 0; w < 4; ++w) {
            GameObject* o = GameObject::Create("Wheel", &root->transform());
            o->transform().SetLocalPosition(places[w]);
            auto* wheel = o->AddComponent<WheelCollider>();
            wheel->radius = 0.33f;
            car->wheels[size_t(w)] = wheel;
        }
        vehicle = root->AddComponent<WheelVehicle>();
    }
    Vector3 position() const { return root->transform().position(); }
    float yaw() const { return Quat::EulerAngles(root->transform().rotation()).y; }
};

// The box is 1 high and centred at -0.5, which puts its top face at y = 0; heights in the tests
// can then be read as heights above the floor.
GameObject* Floor(bool trigger = false, int layer = 0) {
    auto* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->SetLayer(layer);
    auto* box = floor->AddComponent<BoxCollider>();
    box->size = {400, 1, 400};
    box->isTrigger = trigger;
    return floor;
}

class WheelColliderTest : public ::testing::Test {
  protected:
    WheelColliderTest() { Fresh(); }
    // A new world, one physics step a frame.
    void Fresh(uint64_t seed = 1) {
        // The old harness is destroyed before the next one is built, so two worlds never exist
        // side by side.
        h.reset();
        // One step is 0.02 s, so Seconds(0.02f) advances a single step and Seconds(1) fifty.
        h.emplace(Harness::Options{1.0f / 50.0f, seed});
    }
    void Seconds(float s) { h->StepSeconds(s); }
    std::optional<Harness> h;
};

TEST_F(WheelColliderTest, TheCarRestsUprightOnItsFourWheelsOnAYUpFloor) {
    Floor();
    TestCar test;
    Seconds(2);
    for (WheelCollider* wheel : test.car->wheels) {
        EXPECT_TRUE(wheel->isGrounded());
        EXPECT_NEAR(wheel->contactNormal().y, 1, 1e-3);
        EXPECT_NEAR(wheel->contactPoint().y, 0, 0.03);
        Vector3 hub;
        Quaternion turn;
        wheel->GetWorldPose(hub, turn);
        EXPECT_NEAR(hub.y, 0.33f, 0.05f) << "the tyre stands on the floor";
    }
    // A dot product above 0.999 allows a tilt of about 2.5 degrees.
    EXPECT_GT(glm::dot(test.root->transform().up(), kUp), 0.999f);
    // 0.25 is half the box's height, so the difference is the gap between its underside and the
    // floor.
    EXPECT_GT(test.position().y - 0.25f, 0.2f) << "the body is held above the floor by its springs";
    float settled = test.position().y;
    Seconds(1);
    EXPECT_NEAR(test.position().y, settled, 0.01f) << "and has stopped bouncing";
    EXPECT_NEAR(test.car->speedKmh(), 0, 0.1);
    EXPECT_LT(glm::length(test.body->velocity()), 0.02f) << "the springs' push is in the step's velocity";
}

TEST_F(WheelColliderTest, ThrottleSteeringAndBrakeMoveTheCarAsTheyMean) {
    struct Case {
        const char* name;
        float steering, throttle;
        bool forward;    // ends up ahead of where it started (+z)
        float turnSign;  // sign of its heading change; 0: keeps its heading
    } cases[] = {
        {"full throttle", 0, 1, true, 0},
        {"reverse", 0, -1, false, 0},
        {"right turn", 1, 1, true, 1},
        {"left turn", -1, 1, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Floor();
        TestCar test;
        Seconds(1);
        test.car->SetControls(c.steering, c.throttle, false);
        Seconds(2);
        float z = test.position().z;
        // The two checks together leave no room for a car that hardly moves: at z = 0.5 the
        // forward case fails the first, and at z = -0.5 the reverse case fails the second.
        EXPECT_EQ(z > 1, c.forward) << "z " << z;
        EXPECT_EQ(z < -1, !c.forward) << "z " << z;
        EXPECT_EQ(test.car->speed() > 0, c.forward);
        // Yaw may come as 0 to 360, so a left turn of 30 degrees can read 330; this makes it -30,
        // and times a turnSign of -1 it is 30, past the 10 asked for.
        float turn = test.yaw() > 180 ? test.yaw() - 360 : test.yaw();
        if (c.turnSign == 0)
            EXPECT_NEAR(turn, 0, 1);
        else
            EXPECT_GT(turn * c.turnSign, 10) << "heading " << turn;
    }
}

TEST_F(WheelColliderTest, ReverseThrottleBrakesAForwardRollingCarToAStop) {
    Floor();
    TestCar test;
    Seconds(1);
    test.car->SetControls(0, 1, false);
    Seconds(3);
    float fast = test.car->speed();
    // Without real forward speed there would be nothing to brake, and negative throttle would
    // simply drive the car backwards.
    ASSERT_GT(fast, 5);
    test.car->SetControls(0, -1, false);
    Seconds(0.2f);
    for (WheelCollider* wheel : test.car->wheels) EXPECT_GT(wheel->brakeTorque, 0);
    // The wait ends as soon as the car is nearly still, because the same control held longer would
    // put it in reverse. Speed is negative when backing up and would pass the next check too,
    // which is why the position is checked as well.
    h->StepUntil([&] { return test.car->speed() < 0.5f; }, 400);
    EXPECT_LT(test.car->speed(), 0.5f);
    EXPECT_GT(test.position().z, 5) << "it stopped ahead, not by backing up";
}

TEST_F(WheelColliderTest, DriveTypesPutTheTorqueOnTheirWheels) {
    struct Case {
        DriveType drive;
        bool front, rear;
    } cases[] = {{DriveType::FrontWheels, true, false},
                 {DriveType::RearWheels, false, true},
                 {DriveType::AllWheels, true, true}};
    Floor();
    TestCar test;
    // One car goes through all the cases, so the change from front to rear drive also checks that
    // the front wheels lose the torque they had.
    for (const Case& c : cases) {
        test.car->drive = c.drive;
        test.car->SetControls(0, 1, false);
        Seconds(0.1f);
        EXPECT_EQ(test.car->wheels[ArcadeCar::FrontLeft]->motorTorque > 0, c.front);
        EXPECT_EQ(test.car->wheels[ArcadeCar::FrontRight]->motorTorque > 0, c.front);
        EXPECT_EQ(test.car->wheels[ArcadeCar::RearLeft]->motorTorque > 0, c.rear);
        EXPECT_EQ(test.car->wheels[ArcadeCar::RearRight]->motorTorque > 0, c.rear);
    }
}

TEST_F(WheelColliderTest, AHandbrakeTurnSlidesTheRearWheelsAndLeavesSkidMarks) {
    Floor();
    TestCar test;
    auto* trails = test.root->AddComponent<SkidTrails>();
    Seconds(1);
    test.car->SetControls(0, 1, false);
    Seconds(4);
    ASSERT_GT(test.car->speedKmh(), 40);
    EXPECT_EQ(trails->markCount(), 0) << "no marks while the tyres hold";
    test.car->SetControls(1, 0, true);
    float rearSlide = 0, angle = 0;
    // Forty single steps cover 0.8 s. The peaks are kept rather than the last values, since the
    // slide may be over by the end, and the angle counts without its sign.
    for (int i = 0; i < 40; ++i) {
        Seconds(0.02f);
        rearSlide = std::max(rearSlide, test.car->WheelSlide(ArcadeCar::RearLeft));
        angle = std::max(angle, std::abs(test.car->velocityAngle()));
    }
    EXPECT_GT(rearSlide, 0.25f);
    EXPECT_GT(angle, 5) << "the car moves at an angle to its heading";
    EXPECT_GT(trails->markCount(), 0);
}

// Finite values are cut to -1 to 1, so 3 reads as 1 and -7 as -1. Infinity is not cut to the
// nearest end but reads as 0, like NaN.
TEST_F(WheelColliderTest, ControlsAreClampedAndNotANumberReadsAsNone) {
    struct Case {
        float steering, throttle;
        float readSteering, readThrottle;
    } cases[] = {{0.5f, -0.25f, 0.5f, -0.25f}, {3, -7, 1, -1}, {NAN, INFINITY, 0, 0}, {-INFINITY, NAN, 0, 0}};
    Floor();
    TestCar test;
    for (const Case& c : cases) {
        test.car->SetControls(c.steering, c.throttle, false);
        EXPECT_EQ(test.car->steering(), c.readSteering);
        EXPECT_EQ(test.car->throttle(), c.readThrottle);
    }
    test.car->SetEnabled(false);  // the wheels alone, set by hand past the car's entry
    for (WheelCollider* wheel : test.car->wheels) {
        // A NaN that reached a force would spread to the velocity and then to the position, and no
        // later step could remove it. The car must stay finite and also stand still, so bad values
        // have to act as no drive.
        wheel->motorTorque = NAN;
        wheel->steerAngle = INFINITY;
        wheel->brakeTorque = NAN;
    }
    Seconds(1);
    EXPECT_TRUE(std::isfinite(test.position().x) && std::isfinite(test.position().y));
    EXPECT_NEAR(test.car->speedKmh(), 0, 1);
}

// Degrees from the heading, which is +z here: velocity (5, 0, 5) gives 45. The last case has the
// same direction but a speed of only about 0.14, and reads 0 because so slow a car has no useful
// angle.
TEST_F(WheelColliderTest, VelocityAngleIsMeasuredFromTheHeadingRightPositive) {
    struct Case {
        Vector3 velocity;
        float angle;
    } cases[] = {{{0, 0, 5}, 0}, {{5, 0, 0}, 90}, {{-5, 0, 0}, -90}, {{5, 0, 5}, 45}, {{0.1f, 0, 0.1f}, 0}};
    // High up, with no floor and no gravity, nothing but SetVelocity acts on the car's motion.
    TestCar test({0, 50, 0});
    test.body->useGravity = false;
    Seconds(0.04f);
    for (const Case& c : cases) {
        test.body->SetVelocity(c.velocity);
        EXPECT_NEAR(test.car->velocityAngle(), c.angle, 1e-3) << c.velocity.x << "," << c.velocity.z;
    }
}

TEST_F(WheelColliderTest, WheelsStandOnlyOnSolidCollidersOfTheirMask) {
    struct Case {
        const char* name;
        bool trigger;
        int layer;
        int mask;
        bool holds;
    } cases[] = {{"solid floor", false, 0, LayerMask::kDefaultRaycastLayers, true},
                 {"trigger floor", true, 0, LayerMask::kDefaultRaycastLayers, false},
                 {"floor off the mask", false, 9, ~(1 << 9), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Floor(c.trigger, c.layer);
        TestCar test({0, 0.9f, 0});
        test.vehicle->layerMask = c.mask;
        Seconds(1);
        EXPECT_EQ(test.car->wheels[0]->isGrounded(), c.holds);
        // On its springs the body rides about half a metre higher than on its belly.
        EXPECT_EQ(test.position().y > 0.5f, c.holds) << "y " << test.position().y;
    }
}

TEST_F(WheelColliderTest, TheSameDriveGivesTheSamePathEveryRun) {
    auto drive = [this] {
        // The world is rebuilt inside the run with the same seed, so nothing carries over from the
        // first drive to the second.
        Fresh(7);
        Floor();
        TestCar test({0, 0.9f, 0}, 30);
        Seconds(1);
        test.car->SetControls(0.6f, 1, false);
        Seconds(2);
        test.car->SetControls(-1, 0.5f, true);
        Seconds(1.5f);
        // Returned by value, because the next run's Fresh does away with this car.
        return std::make_pair(test.position(), test.root->transform().rotation());
    };
    auto first = drive();
    auto second = drive();
    // Compared exactly, without a tolerance: the smallest difference in any step would grow along
    // the path.
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

}  // namespace
