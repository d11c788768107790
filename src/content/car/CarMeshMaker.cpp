/*
 * Makes the meshes of one car in two stages. First the calling thread lists a maker for each part
 * and draws the dents for it, then the bake workers run the makers in whatever order they get to
 * them. Results are stored by index, so the order of the parts does not depend on timing. The
 * makers refer to the shape and layout inside the shared car plan, which this object keeps alive
 * while they run.
 */
#include "content/car/CarMeshMaker.h"

#include <algorithm>

#include "content/car/BakeWorkers.h"
#include "content/car/CarBodyShape.h"
#include "content/car/CarFittings.h"
#include "content/car/CarLayout.h"
#include "platform/render/Mesh.h"

namespace content {

using engine::Mesh;
using engine::Vector3;

namespace {

void Centre(Mesh& mesh, const Vector3& center) {
    for (Vector3& p : mesh.positions) p -= center;
    mesh.MarkChanged();
}

}  // namespace

void CarMeshSet::CopyHere() {
    // Needs a finished set: a part whose making was skipped has no mesh to copy. Hit meshes are
    // optional.
    for (BuiltPart& part : parts) {
        part.mesh = std::make_shared<Mesh>(*part.mesh);
        if (part.hits) part.hits = std::make_shared<Mesh>(*part.hits);
    }
}

float CarMeshMaker::Dice::Next() {
    // Unsigned overflow wraps, which the generator relies on. The top 24 bits divided by 2^24 fit
    // a float exactly and stay below 1, so int(Next() * 3) is at most 2.
    state = state * 1664525u + 1013904223u;
    return float((state >> 8) & 0xFFFFFF) / float(0x1000000);
}

CarMeshMaker::CarMeshMaker(const CarModel& model, const CarBuildOptions& options)
    : model_(model),
      options_(options),
      plan_(CarPlan::For(model)),
      dice_{uint32_t(model.number + 1) * 2246822519u + uint32_t(options.wreckVariant) * 3266489917u} {}

std::vector<Dent> CarMeshMaker::BodyDents() {
    std::vector<Dent> dents;
    if (!wreck()) return dents;
    // Gives 3 to 5 dents.
    int count = 3 + int(dice_.Next() * 3);
    for (int i = 0; i < count; ++i) {
        float u = dice_.Range(0.04f, 0.96f);
        float v = dice_.Range(CarBodyShape::kSide + 0.02f, CarBodyShape::kTopArc);
        // Points are picked on the right side, and half of them are flipped to the left.
        if (dice_.Next() < 0.5f) v = 1 - v;
        // Values in braces are evaluated left to right, so the draws keep their order. Adding or
        // moving a draw changes the dents that follow it.
        dents.push_back({plan_->shape().Lower(u, v), dice_.Range(0.12f, 0.24f), dice_.Range(0.018f, 0.035f)});
    }
    return dents;
}

std::vector<Dent> CarMeshMaker::PanelDents(const PanelPlan& plan) {
    std::vector<Dent> dents;
    if (!wreck() || !(plan.finish == CarFinish::Paint || plan.finish == CarFinish::Trim)) return dents;
    const CarLayout& layout = plan_->layout();
    // Only the first patch is dented, which for a bumper is its right half.
    const PanelPatch& p = plan.patches.front();
    float across = glm::length(layout.PatchPoint(p, 1, 0.5f, 0) - layout.PatchPoint(p, 0, 0.5f, 0));
    float up = glm::length(layout.PatchPoint(p, 0.5f, 1, 0) - layout.PatchPoint(p, 0.5f, 0, 0));
    float largest = 0.3f * std::min(across, up);
    // Gives 0, 1 or 2 dents. The number is drawn even for a panel too small to dent.
    int count = int(dice_.Next() * 2.6f);
    // A limit of 0.05 or less would turn the size range below upside down. A panel 1.0 by 0.5
    // allows dents up to 0.15, one only 0.1 high allows none.
    for (int i = 0; i < count && largest > 0.05f; ++i)
        dents.push_back({layout.PatchPoint(p, dice_.Range(0.25f, 0.75f), dice_.Range(0.3f, 0.7f), 0),
                         dice_.Range(0.05f, std::min(largest, 0.16f)), dice_.Range(0.008f, 0.02f)});
    return dents;
}

// Every part's mesh makers, in the order the kit adds the parts. The dents are drawn here, in that
// order, so a car comes out the same however its meshes are then made.
std::vector<CarMeshMaker::PartMaker> CarMeshMaker::PartMakers() {
    std::vector<PartMaker> makers;
    const CarBodyShape& shape = plan_->shape();
    const CarLayout& layout = plan_->layout();
    makers.push_back({[&shape, recessed = layout.RecessedAreas(), dents = BodyDents()] {
                          return CarPanels::Shell(shape, recessed, dents);
                      },
                      {}});
    // The dents are captured by value and so drawn now, while plan stays a reference into the
    // layout's list.
    for (const PanelPlan& plan : layout.panels())
        makers.push_back(
            {[&shape, &plan, dents = PanelDents(plan)] { return CarPanels::Panel(shape, plan, dents); }, {}});
    const float radius = model_.wheelRadius, rim = radius * model_.rimShare, width = model_.tyreWidth;
    const int spokes = model_.spokes;
    for (size_t i = 0; i < layout.wheels().size(); ++i) {
        makers.push_back({[=] { return CarFittings::Tyre(radius, rim, width); },
                          [=] { return CarFittings::TyreHits(radius, rim, width); }});
        makers.push_back({[=] { return CarFittings::Rim(rim, width, spokes); },
                          [=] { return CarFittings::RimHits(rim, width); }});
    }
    // The layout lists the plate before the spoiler, so the plate is held back for a second pass
    // to remain the car's last child.
    for (const FittingPlan& fitting : layout.fittings())
        if (fitting.kind != CarPartKind::LicensePlate) makers.push_back({FittingMaker(fitting), {}});
    for (const FittingPlan& fitting : layout.fittings())
        if (fitting.kind == CarPartKind::LicensePlate) makers.push_back({FittingMaker(fitting), {}});
    return makers;
}

CarMeshMaker::MeshMaker CarMeshMaker::FittingMaker(const FittingPlan& plan) const {
    switch (plan.kind) {
        case CarPartKind::Mirror:
            return [&plan] { return CarFittings::Mirror(plan.size, plan.left); };
        case CarPartKind::Exhaust:
            return [&plan] { return CarFittings::Exhaust(plan.size.x, plan.size.z); };
        case CarPartKind::Spoiler:
            // The style is copied so that the maker does not need this object, only the plan.
            return [&plan, style = model_.spoiler] { return CarFittings::Spoiler(style, plan.size, 0.2f); };
        default:
            return [&plan] { return CarFittings::Plate(plan.size); };
    }
}

// One after the other the meshes were most of a new car's build time.
CarMeshSet CarMeshMaker::Make(const std::function<bool()>& skip) {
    // All dice are rolled here, before any worker starts. They are not reset, so a second Make on
    // a wreck would give other dents.
    const std::vector<PartMaker> makers = PartMakers();
    CarMeshSet set;
    // Sized beforehand so that each worker writes its own element without a lock and the vector
    // never moves.
    set.parts.resize(makers.size());
    // The two extra turns are the screw and the nut: with 30 parts, indices 30 and 31.
    BakeWorkers::ForEach(makers.size() + 2, [&](size_t i) {
        // May be called from several threads at once. Work already begun is finished, and skipped
        // entries stay empty.
        if (skip && skip()) return;
        if (i < makers.size())
            set.parts[i] = Made(makers[i]);
        else if (i == makers.size())
            set.screw = CarFittings::Screw();
        else
            set.nut = CarFittings::Nut();
    });
    return set;
}

// The part's mesh with its origin moved to its middle; the part object stands there.
BuiltPart CarMeshMaker::Made(const PartMaker& maker) {
    BuiltPart part;
    part.mesh = maker.make();
    part.center = part.mesh->bounds().center;
    Centre(*part.mesh, part.center);
    if (maker.makeHits) {
        part.hits = maker.makeHits();
        // Shifted by the mesh's centre, not its own, so that the two still line up.
        Centre(*part.hits, part.center);
    }
    return part;
}

}  // namespace content
