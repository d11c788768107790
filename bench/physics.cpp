#include <benchmark/benchmark.h>

#include "content/car/CarKit.h"
#include "content/car/CarModelCatalog.h"
#include "content/car/DentedLook.h"
#include "content/levels/LevelCar.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

namespace {

// One car of every part (shell, panels, glass, lamps, wheels, nuts, screws, plate) and the ray a
// paint stage casts from its camera at a door.
struct CarScene {
    Harness h;
    GameObject* car;
    int colliders;
    explicit CarScene(int model) {
        content::CarBuildOptions options;
        options.look = content::CarLook::Wreck;
        options.texelsPerMetre = 16;  // pixels do not matter here
        car = content::CarKit::Build(content::CarModelCatalog::Get(model), options);
        colliders = int(car->GetComponentsInChildren<Collider>().size());
        h.Step();
        Physics::SyncTransforms();  // shapes are built on first use: not inside the timed loop
    }
};

const Vector3 kEye{4.5f, 1.6f, 3.0f};
const Vector3 kAtDoor = glm::normalize(Vector3(0.9f, 0.65f, 0.3f) - kEye);

void BM_RaycastFullCar(benchmark::State& state) {
    CarScene scene(int(state.range(0)));
    RaycastHit hit;
    for (auto _ : state) {
        bool found = Physics::Raycast(kEye, kAtDoor, hit);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(hit.textureCoord);
    }
    state.counters["colliders"] = scene.colliders;
    if (!hit.collider) state.SkipWithError("the ray missed the car");
}
BENCHMARK(BM_RaycastFullCar)->Arg(12)->Arg(27)->Arg(5);

// The car as a level puts it on its stand: the wreck at full texture density, the restored car's
// hidden parts beside it, the turntable under both.
void BM_RaycastLevelCar(benchmark::State& state) {
    Harness h;
    content::LevelCar car(content::CarModelCatalog::Get(int(state.range(0))), nullptr);
    h.Step();
    Physics::SyncTransforms();
    RaycastHit hit;
    for (auto _ : state) {
        bool found = Physics::Raycast(kEye, kAtDoor, hit);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(hit.textureCoord);
    }
    state.counters["colliders"] = int(car.stand()->GetComponentsInChildren<Collider>().size());
    if (!hit.collider) state.SkipWithError("the ray missed the car");
}
BENCHMARK(BM_RaycastLevelCar)->Arg(12)->Arg(27)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_RaycastMissingTheCar(benchmark::State& state) {
    CarScene scene(12);
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::Raycast(kEye, glm::normalize(Vector3(1, 0.4f, 0)), 100));
}
BENCHMARK(BM_RaycastMissingTheCar);

void BM_RaycastAllThroughTheCar(benchmark::State& state) {
    CarScene scene(12);
    for (auto _ : state) benchmark::DoNotOptimize(Physics::RaycastAll(Vector3(6, 0.7f, 0.2f), -kRight));
}
BENCHMARK(BM_RaycastAllThroughTheCar);

void BM_SphereCastAllAtTheCar(benchmark::State& state) {
    CarScene scene(12);
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::SphereCastAll(Vector3(0, 3, 0.9f), 0.5f, -kUp, 200));
}
BENCHMARK(BM_SphereCastAllAtTheCar);

// The hammer's aim, once a frame while it idles: a thin sphere from in front of the bumper,
// through the car, every hit walked until the bumper's.
void BM_HammerAimAtTheBumper(benchmark::State& state) {
    CarScene scene(12);
    Vector3 bumper = scene.car->transform().Find("Front Bumper")->position();
    size_t hits = 0;
    for (auto _ : state) {
        auto all = Physics::SphereCastAll(bumper + Vector3(0.2f, 0.02f, 1.5f), 0.05f, -kForward, 200);
        hits = all.size();
        benchmark::DoNotOptimize(all);
    }
    state.counters["hits"] = double(hits);
    if (hits == 0) state.SkipWithError("the aim missed the car");
}
BENCHMARK(BM_HammerAimAtTheBumper);

// Pressing the dents into a hammer stage's bumper when its level is built.
void BM_DentTheBumper(benchmark::State& state) {
    CarScene scene(12);
    GameObject* bumper = scene.car->transform().Find("Front Bumper")->gameObject();
    for (auto _ : state) content::DentedLook::Apply(*bumper, -kForward, 7);
}
BENCHMARK(BM_DentTheBumper)->Unit(benchmark::kMicrosecond);

// A query right after the car moved: every collider's pose has to be brought up to date first.
void BM_RaycastAfterTheCarMoved(benchmark::State& state) {
    CarScene scene(12);
    float yaw = 0;
    for (auto _ : state) {
        yaw += 0.01f;
        scene.car->transform().SetLocalRotation(glm::angleAxis(yaw * 0.001f, kUp));
        benchmark::DoNotOptimize(Physics::Raycast(kEye, kAtDoor, 100));
    }
}
BENCHMARK(BM_RaycastAfterTheCarMoved);

// One fixed step of a level after screws and parts fell onto the car and came to rest: the car's
// triangle meshes and the sleeping bodies on them should cost nothing until something wakes.
void BM_FixedStepWithPartsAtRest(benchmark::State& state) {
    CarScene scene(12);
    for (int i = 0; i < int(state.range(0)); ++i) {
        GameObject* part = GameObject::Create("fallen part");
        part->transform().SetPosition(
            Vector3(-0.6f + 0.3f * float(i % 5), 1.6f, -0.8f + 0.4f * float(i / 5)));
        part->AddComponent<BoxCollider>()->size = Vector3(0.08f);
        part->AddComponent<Rigidbody>();
    }
    scene.h.Step(600);  // ten seconds: everything has landed and gone to sleep
    PhysicsWorld* world = PhysicsWorld::Current();
    for (auto _ : state) world->Step(0.02f);
    state.counters["colliders"] = double(world->colliderCount());
}
BENCHMARK(BM_FixedStepWithPartsAtRest)->Arg(10)->Unit(benchmark::kMicrosecond);

// One fixed step while a level's car turns on its stand: every collider of the wreck, the
// restored car and the turntable moves, in the queries and in the simulation.
void BM_FixedStepCarTurningOnItsStand(benchmark::State& state) {
    Harness h;
    content::LevelCar car(content::CarModelCatalog::Get(int(state.range(0))), nullptr);
    h.Step();
    PhysicsWorld* world = PhysicsWorld::Current();
    world->Step(0.02f);  // shapes are built on first use: not inside the timed loop
    float yaw = 0;
    for (auto _ : state) {
        yaw += 0.5f;
        car.stand()->transform().SetLocalRotation(glm::angleAxis(glm::radians(yaw), kUp));
        world->Step(0.02f);
    }
    state.counters["colliders"] = double(car.stand()->GetComponentsInChildren<Collider>().size());
}
BENCHMARK(BM_FixedStepCarTurningOnItsStand)->Arg(12)->Arg(5)->Unit(benchmark::kMicrosecond);

// The same with a screw lying asleep on the floor beside the stand: a body that could touch the
// car's colliders makes every collider whose box moved look for new pairs.
void BM_FixedStepCarTurningNextToALooseScrew(benchmark::State& state) {
    Harness h;
    content::LevelCar car(content::CarModelCatalog::Get(12), nullptr);
    GameObject* floor = GameObject::Create("floor");
    floor->transform().SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->size = Vector3(20, 1, 20);
    GameObject* screw = GameObject::Create("screw");
    screw->transform().SetPosition(Vector3(3, 0.05f, 0));
    screw->AddComponent<BoxCollider>()->size = Vector3(0.02f, 0.02f, 0.06f);
    screw->AddComponent<Rigidbody>();
    h.Step(60);  // it settles and sleeps; shapes are built
    PhysicsWorld* world = PhysicsWorld::Current();
    float yaw = 0;
    for (auto _ : state) {
        yaw += 0.5f;
        car.stand()->transform().SetLocalRotation(glm::angleAxis(glm::radians(yaw), kUp));
        world->Step(0.02f);
    }
}
BENCHMARK(BM_FixedStepCarTurningNextToALooseScrew)->Unit(benchmark::kMicrosecond);

// A second of the car turning on its stand, then the ray a tool casts at it: the queries catch up
// with the whole second's moves at once.
void BM_CarTurnsForASecondThenOneRay(benchmark::State& state) {
    Harness h;
    content::LevelCar car(content::CarModelCatalog::Get(12), nullptr);
    h.Step();
    PhysicsWorld* world = PhysicsWorld::Current();
    world->Step(0.02f);
    Physics::Raycast(kEye, kAtDoor, 100);  // the query world's shapes are built before timing
    float yaw = 0;
    bool found = false;
    for (auto _ : state) {
        for (int step = 0; step < 50; ++step) {
            yaw += 0.5f;
            car.stand()->transform().SetLocalRotation(glm::angleAxis(glm::radians(yaw), kUp));
            world->Step(0.02f);
        }
        found = Physics::Raycast(kEye, kAtDoor, 100);
        benchmark::DoNotOptimize(found);
    }
    if (!found) state.SkipWithError("the ray missed the car");
}
BENCHMARK(BM_CarTurnsForASecondThenOneRay)->Unit(benchmark::kMicrosecond);

// One fixed step while a bumper knocked loose leans on the car, still awake: its hull against the
// triangles of the shell, the hood and the front wheels.
void BM_FixedStepLooseBumperOnTheCar(benchmark::State& state) {
    CarScene scene(12);
    GameObject* floor = GameObject::Create("floor");
    floor->transform().SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->size = Vector3(20, 1, 20);
    GameObject* bumper = scene.car->transform().Find("Front Bumper")->gameObject();
    bumper->GetComponent<MeshCollider>()->convex = true;
    auto* body = bumper->AddComponent<Rigidbody>();
    scene.h.Step(60);  // it drops onto the car's front
    PhysicsWorld* world = PhysicsWorld::Current();
    for (auto _ : state) {
        body->WakeUp();
        world->Step(0.02f);
    }
    state.counters["height"] = bumper->transform().position().y;
}
BENCHMARK(BM_FixedStepLooseBumperOnTheCar)->Unit(benchmark::kMicrosecond);

void BM_BuildCar(benchmark::State& state) {
    Harness h;
    content::CarBuildOptions options;
    options.look = state.range(0) ? content::CarLook::Wreck : content::CarLook::Restored;
    for (auto _ : state) {
        GameObject* car = content::CarKit::Build(content::CarModelCatalog::Get(12), options);
        GameObject::Destroy(car);
        h.Step();
    }
}
BENCHMARK(BM_BuildCar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
