/*
 * Builds a restored car and puts a spot object on it for every part type that CarPartVariants
 * reports. Each spot carries a ModifiedObject that is given the part's variants, their pictures
 * and the caller's record. The markers flag chooses between two uses: with it a spot gets a ball,
 * a line and a button that calls OnTap, and without it loadCar is set instead. Spots are filled in
 * while inactive and switched on last.
 */
#include "content/garage/CustomisedCar.h"

#include <cmath>
#include <string>

#include "content/car/CarKit.h"
#include "content/car/CarModelCatalog.h"
#include "content/car/CarPartVariants.h"
#include "content/hud/HudLook.h"
#include "garage/ModifiedObject.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/WorldAnchoredLabel.h"

namespace content {

using engine::GameObject;
using engine::Vector3;
using L = HudLook;

namespace {

// Some types share a picture, as both bumpers do, and a type without a case of its own gets the
// star. A new part type therefore still has a usable button.
const char* IconOf(type_ModifiedData type) {
    switch (type) {
        case type_ModifiedData::exhaust:
            return "Exhaust";
        case type_ModifiedData::frontBumper:
        case type_ModifiedData::rearBumper:
            return "Bumper";
        case type_ModifiedData::sideBumper:
            return "Body";
        case type_ModifiedData::hood:
            return "Hood";
        case type_ModifiedData::spoiler:
            return "Trunk";
        case type_ModifiedData::wheel:
            return "Wheel";
        default:
            return "star";
    }
}

void AddMarker(GameObject* spotObject, ModifiedObject* spot, type_ModifiedData type) {
    // No collider: the spot's line of sight to the camera must not stop at its own marker.
    static const std::shared_ptr<engine::Mesh> sphere = engine::Primitives::Sphere();
    GameObject* ball = GameObject::Create("Ball", &spotObject->transform());
    ball->transform().SetLocalScale(Vector3(0.12f));
    ball->AddComponent<engine::MeshFilter>()->mesh = sphere;
    auto glow = std::make_shared<engine::Material>();
    glow->color = L::kGold;
    glow->emission = {0.6f, 0.45f, 0.08f, 1};
    ball->AddComponent<engine::MeshRenderer>()->sharedMaterial = glow;

    GameObject* line = GameObject::Create("Line", &spotObject->transform());
    auto* renderer = line->AddComponent<engine::LineRenderer>();
    renderer->startWidth = 0.05f;
    renderer->endWidth = 0.01f;
    renderer->startColor = renderer->endColor = engine::Color(1, 1, 1, 0.9f);
    // The spot gets its line and, further down, its button canvas through these fields, so both
    // have to be set before the caller activates the spot.
    spot->lineRenderer = renderer;

    GameObject* canvasObject = GameObject::Create("Canvas", &spotObject->transform());
    canvasObject->AddComponent<engine::RectTransform>()->SetSizeDelta({120, 120});
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 1;
    auto* follow = canvasObject->AddComponent<WorldAnchoredLabel>();
    // The canvas hangs in the world at the spot, so its size on screen would follow the distance.
    // The limits 0.7 and 1.1 keep the button within reach of a thumb.
    follow->referenceDistance = 7;
    follow->minScale = 0.7f;
    follow->maxScale = 1.1f;
    std::string name = std::string("Marker ") + ModifiedTypeName(static_cast<int>(type));
    engine::Button* button =
        L::RoundButton(&canvasObject->transform(), name, {0.5f, 0.5f}, {0, 0}, 96, L::kOrange, IconOf(type));
    button->onClick.Add(spot, [spot] { spot->OnTap(); });
    spot->markerButton = canvasObject;
}

}  // namespace

// The record is kept by address in every spot, so it must outlive the car. The returned pointers
// belong to objects under the car and are of no use once it is destroyed.
CustomisedCar::Built CustomisedCar::Build(int model, ModifiedData& record, engine::Transform* parent,
                                          bool markers) {
    Built built;
    const CarModel& m = CarModelCatalog::Get(model);
    built.car = CarKit::Build(model, CarLook::Restored, parent);
    for (const CarPartVariants::Spot& spot : CarPartVariants::Build(built.car, m, markers)) {
        GameObject* spotObject = GameObject::Create(
            std::string("Spot ") + ModifiedTypeName(static_cast<int>(spot.type)), &built.car->transform());
        spotObject->SetActive(false);  // Start sees every field set
        spotObject->transform().SetLocalPosition(spot.anchor);
        // A look rotation needs an up vector that is not parallel to its direction. A spot facing
        // (0, 1, 0) has |y| = 1, above 0.9, and takes forward as up; one facing (1, 0, 0) takes
        // the usual up.
        Vector3 up = std::abs(spot.outward.y) > 0.9f ? engine::kForward : engine::kUp;
        spotObject->transform().SetLocalRotation(engine::Quat::LookRotation(spot.outward, up));
        auto* object = spotObject->AddComponent<ModifiedObject>();
        // A car without markers is for showing or driving, so its spots are told to load; with
        // markers this stays false.
        object->loadCar = !markers;
        object->typeModifiedData = spot.type;
        object->changeObject = spot.variants;
        object->modifiedData = &record;
        object->modifiedObjectsTexture = spot.pictures;
        // Comes before the spot is activated, and the marker's parts are its children, so they
        // appear together with it.
        if (markers) AddMarker(spotObject, object, spot.type);
        spotObject->SetActive(true);
        // The list follows the order in which CarPartVariants returned the spots.
        built.spots.push_back(object);
    }
    return built;
}

}  // namespace content
