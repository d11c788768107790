/*
 * Assembles a drivable car from the kit car: variants and chassis first, then the arcade drive
 * with its wheel springs, the wheel pivots, the fitted parts, the sounds and, for drifting, the
 * controller with its flames. Later steps find the objects of earlier ones by name under the car,
 * so the names made in Wheels and Flames must match those Build looks up. The car keeps a pointer
 * to the caller's record, which must therefore outlive it.
 */
#include "content/drift/DriftCar.h"

#include <string>

#include "content/car/CarKit.h"
#include "content/car/CarModelCatalog.h"
#include "content/car/CarPartNames.h"
#include "content/car/CarPartVariants.h"
#include "content/drive/DrivenCarBody.h"
#include "driving/CarSoundController.h"
#include "driving/DriftCarController.h"
#include "driving/ModifiedCarRideOstra.h"
#include "driving/ModifiedDriftCar.h"
#include "driving/WheelInfo.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/physics/ArcadeCar.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SkidTrails.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelVehicle.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace content {
namespace {

// The order matters: Spring takes indices 0 and 1 as the front pair, Corner casts the index to
// WheelType, and Build pairs it with the wheel fields of the fitted car.
constexpr const char* kCorners[4] = {CarPartNames::kWheelFL, CarPartNames::kWheelFR, CarPartNames::kWheelRL,
                                     CarPartNames::kWheelRR};

void Corner(GameObject* object, int corner) {
    object->AddComponent<WheelInfo>()->wheelType = static_cast<WheelType>(corner);
}

engine::WheelCollider* Spring(GameObject* car, const CarModel& model, Vector3 hub, int corner) {
    // Rear tyres that let go before the front ones: the tail swings out under power.
    engine::WheelCollider* wheel =
        DrivenCarBody::Spring(car, model, hub, kCorners[corner], corner < 2 ? 1.6f : 1.1f);
    Corner(wheel->gameObject(), corner);
    return wheel;
}

// Gives the first spot of the type, or null when the car has none; Build stores that null as it
// is, and Wheels checks for it.
Transform* Part(const std::vector<CarPartVariants::Spot>& spots, type_ModifiedData type) {
    for (const CarPartVariants::Spot& spot : spots)
        if (spot.type == type) return spot.variants;
    return nullptr;
}

}  // namespace

// The joystick is used only when drift is set; otherwise the car gets no controller and no flames.
GameObject* DriftCar::Build(int model, ModifiedData& record, Transform* parent, engine::Joystick* joystick,
                            bool drift) {
    const CarModel& m = CarModelCatalog::Get(model);
    GameObject* car = CarKit::Build(model, CarLook::Restored, parent);
    car->tag = "Car";
    std::vector<CarPartVariants::Spot> spots = CarPartVariants::Build(car, m, false);
    engine::Rigidbody* body = DrivenCarBody::Chassis(car, m, kMass);
    // The centre of mass sits just above the underside, so that the car resists rolling over in a
    // slide: a clearance of 0.2 puts it at a height of 0.3.
    body->SetCenterOfMass({0, m.clearance + 0.1f, 0});

    auto* arcade = car->AddComponent<engine::ArcadeCar>();
    arcade->drive = engine::DriveType::RearWheels;
    arcade->maxMotorTorque = 2600;
    arcade->topSpeedKmh = 95;
    arcade->maxSteerAngle = 34;
    arcade->steeringAtTopSpeed = 0.6f;
    // The hub positions are read here, before Wheels moves the kit wheels under pivots; afterwards
    // their local positions would be relative to the pivot and no longer to the car. A corner
    // without a kit wheel is skipped and its slot left as it was.
    for (int c = 0; c < 4; ++c) {
        Transform* kitWheel = car->transform().Find(kCorners[c]);
        if (!kitWheel) continue;
        arcade->wheels[size_t(c)] = Spring(car, m, kitWheel->localPosition(), c);
    }
    Wheels(car, Part(spots, type_ModifiedData::wheel), model);
    car->AddComponent<engine::WheelVehicle>()->rollingResistance = 0.03f;
    car->AddComponent<engine::SkidTrails>();
    car->AddComponent<ModifiedCarRideOstra>();

    auto* fitted = car->AddComponent<ModifiedDriftCar>();
    fitted->modifiedData = &record;
    fitted->ExhaustParent = Part(spots, type_ModifiedData::exhaust);
    fitted->FrontBumperParent = Part(spots, type_ModifiedData::frontBumper);
    fitted->SideBumperParent = Part(spots, type_ModifiedData::sideBumper);
    fitted->RearBumperParent = Part(spots, type_ModifiedData::rearBumper);
    fitted->HoodParent = Part(spots, type_ModifiedData::hood);
    fitted->SpoilerParent = Part(spots, type_ModifiedData::spoiler);
    fitted->SirenParent = Part(spots, type_ModifiedData::siren);
    // Pointers to the fields let one loop fill all four in corner order. The holders it looks up
    // are made by Wheels, which must have run by now.
    Transform** wheels[4] = {&fitted->flWheel, &fitted->frWheel, &fitted->rlWheel, &fitted->rrWheel};
    for (int c = 0; c < 4; ++c)
        *wheels[c] = car->transform().FindDeep(std::string(kCorners[c]) + " Variants");

    auto* engineNote = car->AddComponent<engine::AudioSource>();
    engineNote->SetClip(engine::ClipSynth::Get("engine"));
    engineNote->SetLoop(true);
    engineNote->SetVolume(0.3f);
    engineNote->playOnAwake = true;
    // Both sources loop the same clip; the skid note gets a child object of its own, apart from
    // the engine's source on the car.
    GameObject* skid = GameObject::Create("Skid", &car->transform());
    auto* skidNote = skid->AddComponent<engine::AudioSource>();
    skidNote->SetClip(engine::ClipSynth::Get("engine"));
    skidNote->SetLoop(true);
    auto* sound = car->AddComponent<CarSoundController>();
    sound->CarController = arcade;
    sound->EngineSource = engineNote;
    sound->SlipSource = skidNote;

    if (drift) {
        auto* controller = car->AddComponent<DriftCarController>();
        controller->car = arcade;
        controller->variableJoystick = joystick;
        // Flames names its objects by index, and the loop below fetches them by those names, so it
        // has to come first.
        Flames(car, model);
        for (int i = 0; i < 4; ++i)
            controller->FireEffect[size_t(i)] =
                car->transform().Find("Flame " + std::to_string(i))->gameObject();
    }
    return car;
}

// Each corner's wheel turns on a pivot that follows its collider; under the kit wheel a holder
// keeps one child per rim variant, the kit's own rim first.
void DriftCar::Wheels(GameObject* car, Transform* wheelVariants, int model) {
    for (int c = 0; c < 4; ++c) {
        Transform* kitWheel = car->transform().Find(kCorners[c]);
        if (!kitWheel) continue;
        GameObject* pivot = GameObject::Create(std::string(kCorners[c]) + " Pivot", &car->transform());
        pivot->transform().SetLocalPosition(kitWheel->localPosition());
        // Keeping the world pose means the wheel does not jump when it changes parent; the pivot
        // already stands at the same spot.
        kitWheel->SetParent(&pivot->transform(), true);
        Corner(pivot, c);
        GameObject* holder = GameObject::Create(std::string(kCorners[c]) + " Variants", kitWheel);
        GameObject* stock = GameObject::Create("Stock", &holder->transform());
        if (Transform* rim = kitWheel->Find(CarPartNames::kRim)) rim->SetParent(&stock->transform(), true);
        // Without a wheel group the holder keeps just its stock entry.
        if (!wheelVariants) continue;
        // Child 0 is skipped because the stock slot already stands for it. A slot is made even for
        // a variant that lacks a rim at this corner, so the holder's child index stays equal to
        // the variant's index. Only rims are taken out of the variants, so the group's child count
        // is the same for all four corners.
        for (int v = 1; v < wheelVariants->childCount(); ++v) {
            Transform* variant = wheelVariants->GetChild(v);
            GameObject* slot = GameObject::Create(variant->gameObject()->name, &holder->transform());
            if (Transform* rim = variant->Find(std::string("Rim ") + kCorners[c]))
                rim->SetParent(&slot->transform(), true);
        }
    }
    // The rims now live on the wheels; the kit's wheel group would only swap stock rims about.
    if (wheelVariants) wheelVariants->gameObject()->SetActive(false);
    (void)model;
}

void DriftCar::Flames(GameObject* car, int model) {
    const CarModel& m = CarModelCatalog::Get(model);
    auto flame = std::make_shared<engine::Material>();
    flame->color = {1, 0.55f, 0.1f, 1};
    flame->emission = {1, 0.45f, 0.05f, 1};
    // The car faces along positive z, so its tail is at minus half the length: a car 4 long puts
    // the first two flames at -2.35 and the wider, lower pair 0.6 further forward at -1.75.
    const float back = -m.length * 0.5f - 0.35f;
    const Vector3 places[4] = {{-0.3f, m.clearance + 0.25f, back},
                               {0.3f, m.clearance + 0.25f, back},
                               {-m.width * 0.42f, 0.25f, back + 0.6f},
                               {m.width * 0.42f, 0.25f, back + 0.6f}};
    for (int i = 0; i < 4; ++i) {
        GameObject* object =
            engine::Primitives::CreateObject(engine::PrimitiveType::Sphere, "Flame " + std::to_string(i));
        object->transform().SetParent(&car->transform(), false);
        object->transform().SetLocalPosition(places[i]);
        object->transform().SetLocalScale({0.28f, 0.28f, 0.8f});
        // The sphere primitive may bring colliders, which would otherwise push against the car's
        // own body.
        for (engine::Collider* collider : object->GetComponents<engine::Collider>())
            collider->SetEnabled(false);
        // One material serves all four flames, so a change of colour on it shows on each of them.
        object->GetComponent<engine::MeshRenderer>()->sharedMaterial = flame;
        auto* sparks = object->AddComponent<engine::ParticleSystem>();
        sparks->main.startLifetimeMin = 0.15f;
        sparks->main.startLifetimeMax = 0.35f;
        sparks->main.startSpeedMin = 1;
        sparks->main.startSpeedMax = 2.5f;
        sparks->main.startSizeMin = 0.15f;
        sparks->main.startSizeMax = 0.3f;
        sparks->main.startColor = engine::MinMaxGradient({1, 0.8f, 0.2f, 0.9f}, {1, 0.3f, 0.05f, 0.7f});
        sparks->emission.rateOverTime = 40;
        // Flames start hidden; Build hands them to the controller's FireEffect slots. The
        // transform lookup there still has to reach them while they are inactive.
        object->SetActive(false);
    }
}

}  // namespace content
