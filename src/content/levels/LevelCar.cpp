/*
 * Puts together the turntable, two versions of one car and the headlamp glows, then answers stage
 * code's questions about the parts by name. The constructor works outward from the stand: its
 * mount must exist before the cars can hang from it, and the wreck before its headlamps can be
 * located. Afterwards Find turns a catalogue name into an object, and Screws and ShownBounds work
 * on objects so found. The static name lists come from the car's plan alone, so they need no
 * scene.
 */
#include "content/levels/LevelCar.h"

#include <algorithm>

#include "content/car/CarKit.h"
#include "content/car/CarLayout.h"
#include "content/car/CarModel.h"
#include "content/car/CarPartNames.h"
#include "content/car/CarPlan.h"
#include "mechanics/Stand.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

using engine::GameObject;
using engine::Vector3;

namespace content {
namespace {

// Shared by the deck's scale and the mount's height, so the cars stay on the deck's top face when
// it changes.
constexpr float kDeckHeight = 0.12f;

// Each call makes its own material, so AddLights can change the shader and emission of one glow
// without touching another shape.
GameObject* Shape(const std::shared_ptr<engine::Mesh>& mesh, const char* name, engine::Transform* parent,
                  const engine::Color& color) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<engine::MeshFilter>()->mesh = mesh;
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    object->AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
    return object;
}

}  // namespace

// The model is kept by reference and must outlive this object.
LevelCar::LevelCar(const CarModel& model, engine::Transform* parent) : model_(model) {
    BuildStand(parent);
    wreck_ = CarKit::Build(model, {CarLook::Wreck}, &mount_->transform());
    restored_ = CarKit::Build(model, {CarLook::Restored}, &mount_->transform());
    restored_->name += " Restored";
    // Its parts wait hidden until a stage puts them on.
    for (engine::Transform* part : restored_->transform().children()) part->gameObject()->SetActive(false);
    AddLights();
    // The tools cast their rays at the wreck from the first stages on: its trees are built meanwhile.
    for (auto* collider : wreck_->GetComponentsInChildren<engine::MeshCollider>()) collider->PrepareForRays();
}

void LevelCar::BuildStand(engine::Transform* parent) {
    stand_ = GameObject::Create("Stand", parent);
    stand_->AddComponent<Stand>();
    // Half the car's length plus a margin, so the car's ends stay over the deck as it turns: a
    // length of 4 gives a radius of 2.35 and a deck 4.7 across.
    float radius = model_.length * 0.5f + 0.35f;
    GameObject* deck = Shape(engine::Primitives::Cylinder(48), "Turntable", &stand_->transform(),
                             engine::Color(0.23f, 0.25f, 0.28f, 1));
    // The cylinder is 2 high about its middle: half the deck's height scales it to the deck.
    deck->transform().SetLocalScale({radius * 2, kDeckHeight * 0.5f, radius * 2});
    // Raised by half its height, the deck spans 0 to 0.12 above the stand's origin.
    deck->transform().SetLocalPosition({0, kDeckHeight * 0.5f, 0});
    deck->AddComponent<engine::MeshCollider>()->convex = true;
    GameObject* rim = Shape(engine::Primitives::Cylinder(48), "Rim", &stand_->transform(),
                            engine::Color(0.93f, 0.72f, 0.16f, 1));
    // The rim reaches 0.06 further out than the deck but is only 0.096 high, so it shows as a band
    // round the edge and its top stays 0.024 below the deck's.
    rim->transform().SetLocalScale({radius * 2 + 0.12f, kDeckHeight * 0.4f, radius * 2 + 0.12f});
    rim->transform().SetLocalPosition({0, kDeckHeight * 0.4f, 0});
    mount_ = GameObject::Create("Car Mount", &stand_->transform());
    mount_->transform().SetLocalPosition({0, kDeckHeight, 0});
}

// Glows in front of the headlamps, for the blink at the end of a move.
void LevelCar::AddLights() {
    for (const char* name : {CarPartNames::kHeadlightL, CarPartNames::kHeadlightR}) {
        // The name has no prefix, so this is the wreck's lamp. A model without that lamp gets no
        // glow, and lights_ may hold fewer than two.
        GameObject* lamp = Find(name);
        if (!lamp) continue;
        GameObject* glow = Shape(engine::Primitives::Sphere(16, 10), "Headlight Glow", &mount_->transform(),
                                 engine::Color(1, 0.97f, 0.82f, 1));
        auto& material = *glow->GetComponent<engine::MeshRenderer>()->sharedMaterial;
        material.shader = "Unlit";
        material.emission = engine::Color(1, 0.95f, 0.75f, 1);
        // The glow hangs from the mount, not from the lamp, so it stays in place when the lamp is
        // hidden or taken off. The lamp's world position therefore has to be brought into the
        // mount's space before the small step forward along z.
        Vector3 local = mount_->transform().InverseTransformPoint(lamp->transform().position());
        glow->transform().SetLocalPosition(local + Vector3(0, 0, 0.04f));
        glow->transform().SetLocalScale(Vector3(0.16f));
        glow->SetActive(false);
        lights_.push_back(glow);
    }
}

std::set<std::string> LevelCar::PartNames(const CarModel& model) {
    // Holds the plan for the whole function, because layout is a reference obtained from it. The
    // loop variables below reuse the name plan for single parts.
    const std::shared_ptr<const CarPlan> plan = CarPlan::For(model);
    const CarLayout& layout = plan->layout();
    std::set<std::string> names{kWholeCar, CarPartNames::kBody};
    for (const PanelPlan& plan : layout.panels()) names.insert(plan.name);
    for (const WheelPlan& plan : layout.wheels()) names.insert(plan.name);
    for (const FittingPlan& plan : layout.fittings()) names.insert(plan.name);
    return names;
}

// Every entry carries the same colour, the model's paint; a panel with another finish is left out.
std::map<std::string, engine::Color> LevelCar::PaintableParts(const CarModel& model) {
    const std::shared_ptr<const CarPlan> plan = CarPlan::For(model);
    const CarLayout& layout = plan->layout();
    std::map<std::string, engine::Color> parts;
    // Bumpers and skirts wrap round the corners and fittings have backs: only the painted panels
    // lie open to one view.
    for (const PanelPlan& plan : layout.panels())
        if (plan.finish == CarFinish::Paint) parts[plan.name] = model.paint;
    return parts;
}

GameObject* LevelCar::Find(const std::string& name) const {
    // Only a prefix at the very start counts. "new:car" leaves "car" and gives the whole restored
    // car, while plain "car" gives the wreck.
    bool restored = name.rfind(kNewPrefix, 0) == 0;
    GameObject* car = restored ? restored_ : wreck_;
    std::string part = restored ? name.substr(std::string(kNewPrefix).size()) : name;
    if (part == kWholeCar) return car;
    // Searching below one car only keeps the wreck's part apart from the restored part of the same
    // name.
    engine::Transform* found = car->transform().FindDeep(part);
    return found ? found->gameObject() : nullptr;
}

GameObject* LevelCar::Screws(const GameObject& part) const {
    // Screws are a sibling of their part, named after it. The search starts at the part's current
    // parent, so once the part hangs from a pivot, its screws are found only if they moved there
    // too.
    engine::Transform* car = part.transform().parent();
    engine::Transform* found = car ? car->Find(part.name + " Screws") : nullptr;
    return found ? found->gameObject() : nullptr;
}

engine::Bounds LevelCar::ShownBounds(const GameObject& object) {
    engine::Bounds bounds;
    bool any = false;
    for (engine::MeshFilter* filter : object.GetComponentsInChildren<engine::MeshFilter>(true)) {
        if (!filter->mesh) continue;
        engine::Bounds local = filter->mesh->bounds();
        const engine::Transform& t = filter->transform();
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits of corner pick the signs of x, y and z: corner 5 is binary 101
            // and gives (+, -, +). All eight are needed because a turned box can have its world
            // extremes at any of them. The result encloses turned boxes, not vertices, so it can
            // be larger than the mesh itself.
            Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                         (corner & 4) ? 1.0f : -1.0f);
            Vector3 world = t.TransformPoint(local.center + local.extents * sign);
            if (!any) {
                // The first corner starts the box at zero size; growing a default box instead
                // would mix its own position into the result.
                bounds = {world, Vector3(0)};
                any = true;
            } else {
                bounds.Encapsulate(world);
            }
        }
    }
    // With no mesh at all, callers still get a centre at the object's own place.
    if (!any) bounds.center = object.transform().position();
    return bounds;
}

}  // namespace content
