/*
 * Supplies the hub with lists of prefabs, one per car model, whose index is the model number. Each
 * prefab wraps a function, so filling a list builds no car; that happens when a prefab is called
 * with a parent. A wreck slot is then assembled from the car body, price sign, rope barrier and
 * base block, and its Slot component is wired up last. A clean car comes without any of these
 * extras.
 */
#include "content/purchase/PurchaseSlots.h"

#include <memory>
#include <string>

#include "content/car/CarKit.h"
#include "content/car/CarModelCatalog.h"
#include "content/hud/HudLook.h"
#include "content/purchase/SceneryProps.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "trading/Slot.h"
#include "trading/SlotList.h"
#include "ui/WorldAnchoredLabel.h"

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using L = content::HudLook;

namespace content {
namespace {

constexpr int kModels = CarModelCatalog::kModelCount;

}  // namespace

std::vector<engine::Prefab> PurchaseSlots::WreckTemplates(int wreckSet) {
    std::vector<engine::Prefab> templates;
    // Model and set are captured by value because the functions are called long after this loop
    // has ended.
    for (int model = 0; model < kModels; ++model)
        templates.emplace_back(
            [model, wreckSet](Transform* parent) { return BuildWreckSlot(model, wreckSet, parent); });
    return templates;
}

std::vector<engine::Prefab> PurchaseSlots::CleanCars() {
    std::vector<engine::Prefab> cars;
    for (int model = 0; model < kModels; ++model)
        cars.emplace_back([model](Transform* parent) {
            // Neither lifted nor turned here, unlike the body in a wreck slot.
            GameObject* car = CarKit::Build(model, CarLook::Restored, parent);
            car->name = "CleanCar";
            return car;
        });
    return cars;
}

CarBuildOptions PurchaseSlots::WreckOptions(int wreckSet) {
    CarBuildOptions options;
    options.look = CarLook::Wreck;
    options.wreckVariant = wreckSet;
    options.texelsPerMetre = 60;  // seen from afar: lighter textures
    return options;
}

// The body is created first so that it is the slot's first child. Sign, barrier and base all place
// themselves relative to the slot's root on the ground.
GameObject* PurchaseSlots::BuildWreckSlot(int model, int wreckSet, Transform* parent) {
    GameObject* root = GameObject::Create("Slot", parent);
    GameObject* body = CarKit::Build(CarModelCatalog::Get(model), WreckOptions(wreckSet), &root->transform());
    body->name = "Body";
    // Lifts the car onto the base block, whose top is at 0.3.
    body->transform().SetLocalPosition({0, 0.3f, 0});
    body->transform().SetLocalEulerAngles({0, kCarYaw, 0});
    PriceTag(&root->transform());
    Barrier(&root->transform());
    Base(&root->transform());
    // Comes after all the parts, since the wiring goes by object names. Renaming a child or adding
    // one later can leave the Slot without it.
    SlotList::WireByNames(*root->AddComponent<Slot>());
    return root;
}

// A small canvas floating above the car, kept readable by the label component at changing camera
// distances. The text starts empty.
void PurchaseSlots::PriceTag(Transform* slot) {
    GameObject* tag = GameObject::Create("PriceTag", slot);
    tag->transform().SetLocalPosition({0, 2.6f, 0});
    GameObject* canvasObject = GameObject::Create("Canvas", &tag->transform());
    canvasObject->AddComponent<engine::RectTransform>()->SetSizeDelta({340, 120});
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = -1;  // under the hub's own widgets
    auto* follow = canvasObject->AddComponent<WorldAnchoredLabel>();
    follow->referenceDistance = 15;
    follow->minScale = 0.75f;
    engine::Image* board = L::Box(&canvasObject->transform(), "Board", {0.5f, 0.5f}, {0, 0}, {320, 104},
                                  Color(1, 1, 1, 0.97f), 52);
    // Taps on the sign pass through to whatever lies behind it.
    board->raycastTarget = false;
    engine::Image* pin =
        L::Box(&canvasObject->transform(), "Pin", {0.5f, 0.5f}, {0, -60}, {26, 26}, Color(1, 1, 1, 0.97f), 4);
    // Turned by 45 degrees the square becomes a diamond reaching down to about -78, while the
    // board ends at -52. In the same colour, the part that sticks out looks like a pointer to the
    // car.
    pin->transform().SetLocalEulerAngles({0, 0, 45});
    pin->raycastTarget = false;
    L::Label(&canvasObject->transform(), "PriceText", "", {0.5f, 0.5f}, {0, 2}, {300, 90}, 54, L::kInk);
}

// Rope posts round the car: it cannot be bought yet.
void PurchaseSlots::Barrier(Transform* slot) {
    // All posts and ropes hang under this one object, so the barrier can be shown or hidden in one
    // go.
    GameObject* barrier = GameObject::Create("container", slot);
    const Color post{0.98f, 0.78f, 0.12f, 1};
    const Color rope{0.9f, 0.2f, 0.16f, 1};
    // Half the width and half the length of the fenced area; the ropes use twice these values to
    // reach from post to post.
    const float x = 2.1f, z = 3.0f;
    for (float px : {-x, x})
        for (float pz : {-z, z}) {
            // A cylinder is 2 units tall at scale 1, so 0.55 makes a post of 1.1 that stands on
            // the base at 0.3 and ends at 1.4, just under its knob.
            SceneryProps::Solid(PrimitiveType::Cylinder, "Post", &barrier->transform(), {px, 0.85f, pz},
                                {0.14f, 0.55f, 0.14f}, post);
            SceneryProps::Solid(PrimitiveType::Sphere, "Knob", &barrier->transform(), {px, 1.45f, pz},
                                {0.22f, 0.22f, 0.22f}, post);
        }
    SceneryProps::Solid(PrimitiveType::Cube, "Rope", &barrier->transform(), {0, 1.25f, -z},
                        {2 * x, 0.06f, 0.06f}, rope);
    SceneryProps::Solid(PrimitiveType::Cube, "Rope", &barrier->transform(), {0, 1.25f, z},
                        {2 * x, 0.06f, 0.06f}, rope);
    SceneryProps::Solid(PrimitiveType::Cube, "Rope", &barrier->transform(), {-x, 1.25f, 0},
                        {0.06f, 0.06f, 2 * z}, rope);
    SceneryProps::Solid(PrimitiveType::Cube, "Rope", &barrier->transform(), {x, 1.25f, 0},
                        {0.06f, 0.06f, 2 * z}, rope);
}

void PurchaseSlots::Base(Transform* slot) {
    // Reaches from the ground to 0.3, the height that the body's lift and the posts count on. At
    // 5.6 by 7.2 it extends beyond the barrier's 4.2 by 6.
    GameObject* cube = SceneryProps::Solid(PrimitiveType::Cube, "Cube", slot, {0, 0.15f, 0},
                                           {5.6f, 0.3f, 7.2f}, Color(0.36f, 0.38f, 0.42f, 1));
    // Sized in fractions of the block: 3 percent wider, but ending at about 0.22, so a coloured
    // rim shows below the block's bare top edge.
    SceneryProps::Solid(PrimitiveType::Cube, "Edge", &cube->transform(), {0, -0.12f, 0}, {1.03f, 0.7f, 1.03f},
                        Color(0.98f, 0.78f, 0.12f, 1));
}

}  // namespace content
