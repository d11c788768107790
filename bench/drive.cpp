#include <benchmark/benchmark.h>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Transform.h"
#include "platform/physics/ArcadeCar.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelVehicle.h"

using namespace engine;

namespace {

// A yard of 1,000 static colliders: floor tiles the wheels stand on, with a kerb block on every
// fifth tile, and one four-wheeled car driving circles over them.
struct DriveScene {
    static constexpr int kTiles = 800;
    static constexpr int kKerbs = 200;
    Harness h{Harness::Options{1.0f / 50.0f, 1}};  // one fixed step a frame
    ArcadeCar* car = nullptr;

    DriveScene() {
        const int side = 29;
        for (int i = 0; i < kTiles; ++i) {
            auto* tile = GameObject::Create("Tile");
            tile->transform().SetPosition(
                {float(i % side - side / 2) * 4, -0.5f, float(i / side - side / 2) * 4});
            tile->AddComponent<BoxCollider>()->size = {4, 1, 4};
        }
        for (int i = 0; i < kKerbs; ++i) {
            auto* kerb = GameObject::Create("Kerb");
            kerb->transform().SetPosition({float(i % 20 - 10) * 6 + 2, 0.1f, 60.0f + float(i / 20) * 4});
            kerb->AddComponent<BoxCollider>()->size = {1, 0.2f, 1};
        }
        auto* root = GameObject::Create("Car");
        root->transform().SetPosition({0, 0.9f, 0});
        root->AddComponent<BoxCollider>()->size = {1.7f, 0.5f, 4};
        root->AddComponent<Rigidbody>()->mass = 1200;
        car = root->AddComponent<ArcadeCar>();
        const Vector3 places[4] = {
            {-0.8f, -0.2f, 1.3f}, {0.8f, -0.2f, 1.3f}, {-0.8f, -0.2f, -1.3f}, {0.8f, -0.2f, -1.3f}};
        for (int w = 0; w < 4; ++w) {
            auto* wheel = GameObject::Create("Wheel", &root->transform());
            wheel->transform().SetLocalPosition(places[w]);
            car->wheels[size_t(w)] = wheel->AddComponent<WheelCollider>();
        }
        root->AddComponent<WheelVehicle>();
        h.StepSeconds(1);       // settled on its springs, shapes built
        car->topSpeedKmh = 40;  // tight circles that stay on the tiles however long it runs
        car->SetControls(1, 0.6f, false);
    }
};

// One physics step of the whole frame: the car's controls and wheels, the world's sync and the
// Bullet step with the wheel rays.
void BM_CarStepOver1000StaticColliders(benchmark::State& state) {
    DriveScene scene;
    for (auto _ : state) scene.h.Step();
    state.counters["colliders"] = double(PhysicsWorld::Current()->colliderCount());
    state.counters["kmh"] = scene.car->speedKmh();
    if (!scene.car->wheels[0]->isGrounded()) state.SkipWithError("the car left the ground");
}
BENCHMARK(BM_CarStepOver1000StaticColliders)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The Bullet step alone, without the frame around it.
void BM_PhysicsWorldStepWithCar(benchmark::State& state) {
    DriveScene scene;
    PhysicsWorld* world = PhysicsWorld::Current();
    for (auto _ : state) world->Step(0.02f);
}
BENCHMARK(BM_PhysicsWorldStepWithCar)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
