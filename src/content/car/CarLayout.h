#pragma once

#include <string>
#include <vector>

#include "content/car/CarBodyShape.h"
#include "platform/MathTypes.h"

namespace content {

enum class CarPartKind {
    Body,
    Hood,
    Trunk,
    Door,
    FrontBumper,
    RearBumper,
    Skirt,
    Mirror,
    Exhaust,
    Spoiler,
    Wheel,
    Tyre,
    Rim,
    Nut,
    Screw,
    LicensePlate,
    Glass,
    Headlight,
    Taillight,
    Grille
};

// What a part is made of, which decides its material in each look.
enum class CarFinish { Paint, Trim, Glass, Chrome, Rim, Rubber, Headlight, Taillight, Grille, Plate, Steel };

// A rectangle of one of the body's two surfaces, in its (u, v) coordinates.
struct PanelPatch {
    bool cabin = false;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
};

struct ScrewPlan {
    engine::Vector3 position;
    engine::Vector3 inward;  // the way it is driven in
};

// A part cut out of the body's skin, lying `offset` above it.
struct PanelPlan {
    std::string name;
    CarPartKind kind;
    CarFinish finish;
    std::vector<PanelPatch> patches;
    float offset = 0.006f;
    std::string parent;  // empty: a direct child of the car
    std::vector<ScrewPlan> screws;
    bool recessed = false;  // the shell sinks below it, to show where it was once removed
};

struct WheelPlan {
    std::string name;
    engine::Vector3 center;
    bool left;
};

// A part with a shape of its own, placed on the car.
struct FittingPlan {
    std::string name;
    CarPartKind kind;
    CarFinish finish;
    engine::Vector3 position;
    engine::Vector3 size;  // what the shape needs: see CarFittings
    bool left = false;
    std::vector<ScrewPlan> screws;
};

// Where every part of a car model goes: the panels cut from its skin, its wheels and fittings.
class CarLayout {
  public:
    explicit CarLayout(const CarBodyShape& shape);

    const std::vector<PanelPlan>& panels() const { return panels_; }
    const std::vector<WheelPlan>& wheels() const { return wheels_; }
    const std::vector<FittingPlan>& fittings() const { return fittings_; }
    std::vector<PanelPatch> RecessedAreas() const;

    // A point of a patch at (a, b) of its own unit square, lifted by the panel's offset.
    engine::Vector3 PatchPoint(const PanelPatch& patch, float a, float b, float lift) const;
    engine::Vector3 PatchNormal(const PanelPatch& patch, float a, float b) const;

  private:
    void PlanDoors();
    void PlanLids();
    void PlanBumpersAndLights();
    void PlanGlass();
    void PlanWheels();
    void PlanFittings();
    PanelPlan& Add(std::string name, CarPartKind kind, CarFinish finish, std::vector<PanelPatch> patches,
                   float offset, bool recessed, std::string parent = {});
    void AddScrew(PanelPlan& plan, size_t patch, float a, float b);
    static PanelPatch Mirror(const PanelPatch& p) { return {p.cabin, p.u0, p.u1, 1 - p.v1, 1 - p.v0}; }

    const CarBodyShape& shape_;
    std::vector<PanelPlan> panels_;
    std::vector<WheelPlan> wheels_;
    std::vector<FittingPlan> fittings_;
    float frontDoorZ_ = 0, splitZ_ = 0, rearDoorZ_ = 0;
};

}  // namespace content
