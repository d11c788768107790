/*
 * Puts a car together as a tree of game objects from the plans of its layout. The meshes come from
 * a car built before, from the same shape built at another texel density, or from a fresh or
 * prefetched set, and are handed out by one running index. The shell, panels, wheels and fittings
 * must therefore be added in the order their meshes were made. Parts without a texture order a
 * material while the tree grows; the ordered ones are baked together at the end and the result is
 * kept in the cache for the next build.
 */
#include "content/car/CarKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/car/BuiltCarCache.h"
#include "content/car/CarBodyShape.h"
#include "content/car/CarFittings.h"
#include "content/car/CarLayout.h"
#include "content/car/CarMeshMaker.h"
#include "content/car/CarMeshPrefetch.h"
#include "content/car/CarModelCatalog.h"
#include "content/car/CarPaintShop.h"
#include "content/car/CarPart.h"
#include "content/car/CarPartNames.h"
#include "content/car/PlateLettering.h"
#include "platform/GameObject.h"
#include "platform/VectorMath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace content {

using engine::GameObject;
using engine::Mesh;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

bool Paintable(CarFinish f) {
    return f == CarFinish::Paint || f == CarFinish::Trim || f == CarFinish::Rim;
}

Quaternion Facing(const Vector3& forward) {
    // The up vector must not run along forward, or the rotation is undefined. Within about 26
    // degrees of vertical, such as a screw driven straight down, the car's forward direction is
    // used instead.
    Vector3 up = std::abs(forward.y) > 0.9f ? engine::kForward : engine::kUp;
    return engine::Quat::LookRotation(forward, up);
}

// Builds one car: owns what every part needs while the car is put together.
class Assembly {
  public:
    Assembly(const CarModel& model, const CarBuildOptions& options)
        : model_(model),
          options_(options),
          shape_(model),
          layout_(shape_),
          paint_(model, options.look, options.wreckVariant, options.texelsPerMetre),
          built_(BuiltCarCache::Find(model, options)),
          shaped_(built_ ? nullptr : BuiltCarCache::FindShape(model, options)) {}

    // Good for one call per Assembly: nextPart_ is not reset and making_ is given away at the end.
    GameObject* Build(Transform* parent) {
        root_ = GameObject::Create("Car " + std::to_string(model_.number), parent);
        // making_ is set exactly when no finished car was found, so it also tells AddPart where to
        // record new parts and the end of Build that there is something to bake.
        if (!built_) making_ = std::make_shared<BuiltCar>();
        if (const BuiltCar* before = built_ ? built_.get() : shaped_.get()) {
            screwMesh_ = before->screw;
            nutMesh_ = before->nut;
        } else {
            MakeMeshes();
        }
        // Needed before the first screws and nuts, since AddSmall gives this one material to them
        // all.
        steel_ = paint_.Shared(CarFinish::Steel);
        AddShell();
        for (const PanelPlan& plan : layout_.panels()) AddPanel(plan);
        for (const WheelPlan& wheel : layout_.wheels()) AddWheel(wheel);
        // Two passes, so the plate also takes the last part index; whatever makes the meshes has
        // to number it last too.
        for (const FittingPlan& fitting : layout_.fittings())
            if (fitting.kind != CarPartKind::LicensePlate) AddFitting(fitting);
        for (const FittingPlan& fitting : layout_.fittings())
            if (fitting.kind == CarPartKind::LicensePlate) AddFitting(fitting);  // must come last
        if (making_) {
            // Baking has to run before the loop reads the textures. Each index in baking_ points
            // at the entry of making_ that was recorded without one.
            paint_.BakeOrdered();
            for (const auto& [part, material] : baking_) making_->parts[part].texture = material->mainTexture;
            making_->screw = screwMesh_;
            making_->nut = nutMesh_;
            BuiltCarCache::Keep(model_, options_, std::move(making_));
        }
        return root_;
    }

  private:
    // Makes every mesh of a car built for the first time, unless they were made ahead.
    void MakeMeshes() {
        // Reached only when the cache has neither the car nor its shape. A prefetched set is used
        // as it comes; CopyHere is called just for a set made on the spot.
        std::optional<CarMeshSet> made = CarMeshPrefetch::Take(model_, options_);
        if (!made) {
            made = CarMeshMaker(model_, options_).Make();
            made->CopyHere();
        }
        made_ = std::move(made->parts);
        screwMesh_ = made->screw;
        nutMesh_ = made->nut;
    }

    // The next part's mesh: made for this build, or the one this car was built with before at
    // any density.
    BuiltPart NextPart() {
        // at() throws if the build asks for more parts than were made, rather than reading past
        // the end. Cached parts are copied because later builds read them again; a fresh one is
        // moved out, as its slot is used once.
        if (built_) return built_->parts.at(nextPart_++);
        if (shaped_) {
            BuiltPart part = shaped_->parts.at(nextPart_++);
            // Clearing the copy's texture sends AddPart down the baking path while the mesh is
            // still reused.
            part.texture = nullptr;  // baked for another density
            return part;
        }
        return std::move(made_.at(nextPart_++));
    }

    GameObject* AddPart(const std::string& name, CarPartKind kind, CarFinish finish, Transform* parent,
                        const Vector3& localOrigin, bool meshCollider = true) {
        // Takes the next mesh by position, not by name, so an added, dropped or reordered AddPart
        // call shifts the meshes of all parts after it.
        BuiltPart built = NextPart();
        const std::shared_ptr<Mesh>& mesh = built.mesh;
        auto* part = GameObject::Create(name, parent);
        // The shell and panels pass a zero origin, so built.center alone puts them in place.
        part->transform().SetLocalPosition(localOrigin + built.center);
        part->AddComponent<engine::MeshFilter>()->mesh = mesh;
        auto* renderer = part->AddComponent<engine::MeshRenderer>();
        if (built.texture) {
            renderer->sharedMaterial = paint_.Dressed(finish, built.texture, name);
        } else {
            // Measured from the root, so the result does not depend on where the car stands. A
            // wheel must already be placed and turned when its tyre and rim come through here.
            Vector3 carSpace = root_->transform().InverseTransformPoint(part->transform().position());
            // Materials are baked in car space so rust and dirt run on across neighbouring parts.
            Quaternion toCar = glm::inverse(root_->transform().rotation()) * part->transform().rotation();
            renderer->sharedMaterial = paint_.Order(finish, Rotated(mesh, toCar), carSpace, name);
            // The size is read before the push below, so it is the index this part is about to
            // get.
            baking_.push_back({making_->parts.size(), renderer->sharedMaterial});
            making_->parts.push_back(built);
        }
        // Tyres and rims can bring a coarser hit mesh; a part without one collides with the mesh
        // it shows.
        if (meshCollider)
            part->AddComponent<engine::MeshCollider>()->sharedMesh = built.hits ? built.hits : mesh;
        auto* tag = part->AddComponent<CarPart>();
        tag->kind = kind;
        tag->paintable = Paintable(finish);
        return part;
    }

    // A part not turned against the car bakes from its own mesh: nothing changes a made mesh (a dent
    // or a bend takes a copy), so the bake reads the same vertices whenever it runs.
    static std::shared_ptr<const Mesh> Rotated(const std::shared_ptr<Mesh>& mesh, const Quaternion& q) {
        if (q == engine::kIdentity) return mesh;
        // The copy is turned, not the mesh itself, because the part goes on showing that mesh in
        // its own frame. A left wheel's half turn about y takes its +x face to the car's -x.
        auto copy = std::make_shared<Mesh>(*mesh);
        for (Vector3& p : copy->positions) p = q * p;
        for (Vector3& n : copy->normals) n = q * n;
        return copy;
    }

    void AddScrews(const std::string& part, const std::vector<ScrewPlan>& screws) {
        // Parts without screws get no empty group.
        if (screws.empty()) return;
        // The group hangs from the root and not from the part, so screw positions are taken in the
        // car's frame.
        auto* group = GameObject::Create(part + " Screws", &root_->transform());
        int n = 0;
        for (const ScrewPlan& s : screws) {
            auto* screw = GameObject::Create(std::string(CarPartNames::kScrew) + " " + std::to_string(++n),
                                             &group->transform());
            screw->transform().SetLocalPosition(s.position);
            screw->transform().SetLocalRotation(Facing(s.inward));
            // The box covers z from -0.004 to 0.026, from the top of the screw's head to just past
            // its tip.
            AddSmall(screw, screwMesh_, CarPartKind::Screw, {0.016f, 0.016f, 0.03f}, {0, 0, 0.011f});
        }
    }

    // Screws and nuts share one mesh per kind and do not go through NextPart, so their number has
    // no effect on the part index.
    void AddSmall(GameObject* o, const std::shared_ptr<Mesh>& mesh, CarPartKind kind, Vector3 size,
                  Vector3 center) {
        o->AddComponent<engine::MeshFilter>()->mesh = mesh;
        o->AddComponent<engine::MeshRenderer>()->sharedMaterial = steel_;
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->center = center;
        o->AddComponent<CarPart>()->kind = kind;
    }

    void AddShell() {
        AddPart(CarPartNames::kBody, CarPartKind::Body, CarFinish::Paint, &root_->transform(), Vector3(0));
    }

    void AddPanel(const PanelPlan& plan) {
        AddPart(plan.name, plan.kind, plan.finish, &root_->transform(), Vector3(0));
        AddScrews(plan.name, plan.screws);
    }

    void AddWheel(const WheelPlan& plan) {
        auto* wheel = GameObject::Create(plan.name, &root_->transform());
        // Position and turn are set before AddPart, which reads them to bake in car space.
        wheel->transform().SetLocalPosition(plan.center);
        // Every wheel shows its outer face along its own +x.
        if (plan.left) wheel->transform().SetLocalRotation(engine::Quat::Euler(0, 180, 0));
        wheel->AddComponent<CarPart>()->kind = CarPartKind::Wheel;
        // The nuts' circle follows from this: a wheel radius of 0.3 with a share of 0.6 gives a
        // rim of 0.18 and nuts 0.27 * 0.18 = 0.0486 from the axle.
        float rim = model_.wheelRadius * model_.rimShare;
        AddPart(CarPartNames::kTyre, CarPartKind::Tyre, CarFinish::Rubber, &wheel->transform(), Vector3(0));
        AddPart(CarPartNames::kRim, CarPartKind::Rim, CarFinish::Rim, &wheel->transform(), Vector3(0));
        for (int i = 0; i < model_.nuts; ++i) {
            auto* nut = GameObject::Create(std::string(CarPartNames::kNut) + " " + std::to_string(i + 1),
                                           &wheel->transform());
            nut->transform().SetLocalPosition(
                CarFittings::NutPosition(rim, model_.tyreWidth, i, model_.nuts));
            nut->transform().SetLocalRotation(Facing(-engine::kRight));  // driven in along the axle
            // The box reaches from z = -0.02 to 0.002, so it dips slightly into the rim behind the
            // nut's seat.
            AddSmall(nut, nutMesh_, CarPartKind::Nut, {0.026f, 0.026f, 0.022f}, {0, 0, -0.009f});
        }
    }

    void AddFitting(const FittingPlan& plan) {
        CarFinish finish = plan.finish;
        // Chosen before AddPart, which uses the finish for both the material and the paintable
        // flag. A black mirror stays paintable, as Trim counts as paintable.
        if (plan.kind == CarPartKind::Mirror && model_.blackTrim) finish = CarFinish::Trim;
        bool tube = plan.kind == CarPartKind::Exhaust;
        // The exhaust is the one fitting without a mesh collider; it gets a capsule below, sized
        // from its plan.
        GameObject* part = AddPart(plan.name, plan.kind, finish, &root_->transform(), plan.position, !tube);
        if (tube) {
            auto* capsule = part->AddComponent<engine::CapsuleCollider>();
            capsule->direction = 2;
            capsule->radius = plan.size.x;
            capsule->height = plan.size.z;
        }
        if (plan.kind == CarPartKind::LicensePlate) {
            AddScrews(plan.name, plan.screws);  // before the plate, which stays the last child
            // The screw group was made after the plate, so the plate has to be moved behind it.
            part->transform().SetAsLastSibling();
            auto* text = GameObject::Create(CarPartNames::kPlateText, &part->transform());
            // The plate's box is centred on its origin, so its -z face is at half the thickness;
            // the extra 0.001 keeps the lettering from flickering against it.
            text->transform().SetLocalPosition({0, 0, -plan.size.z * 0.5f - 0.001f});
            PlateLettering::Attach(
                GameObject::Create("Text", &text->transform()), plan.size,
                options_.look == CarLook::Wreck ? engine::Color(0.72f, 0.7f, 0.64f, 1) : engine::Color(1));
        } else {
            AddScrews(plan.name, plan.screws);
        }
    }

    // Held by reference, so the model must outlive the Assembly; the options are copied.
    const CarModel& model_;
    CarBuildOptions options_;
    // Members are initialized in the order declared here, whatever the constructor's list says:
    // layout_ needs shape_ ready, and shaped_ looks at built_.
    CarBodyShape shape_;
    CarLayout layout_;
    CarPaintShop paint_;
    std::shared_ptr<const BuiltCar> built_;   // this car as built before, if it was
    std::shared_ptr<const BuiltCar> shaped_;  // else its meshes, made for another texel density
    std::shared_ptr<BuiltCar> making_;        // what this build makes, for the next time
    std::vector<std::pair<size_t, std::shared_ptr<engine::Material>>>
        baking_;                   // parts waiting for their texture
    std::vector<BuiltPart> made_;  // or the meshes made for this build
    size_t nextPart_ = 0;
    GameObject* root_ = nullptr;
    std::shared_ptr<Mesh> screwMesh_, nutMesh_;
    std::shared_ptr<engine::Material> steel_;
};

}  // namespace

GameObject* CarKit::Build(int modelNumber, CarLook look, Transform* parent) {
    CarBuildOptions options;
    options.look = look;
    return Build(CarModelCatalog::Get(modelNumber), options, parent);
}

GameObject* CarKit::Build(const CarModel& model, const CarBuildOptions& options, Transform* parent) {
    // The Assembly lasts for this expression only; the game objects stay, and hold their meshes
    // and materials through shared pointers.
    return Assembly(model, options).Build(parent);
}

}  // namespace content
