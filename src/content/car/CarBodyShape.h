#pragma once

#include <vector>

#include "content/car/CarModel.h"
#include "platform/MathTypes.h"

namespace content {

// The outer skin of a car model as two smooth surfaces in car space (ground at y = 0, front
// towards +z), from which the body shell and every panel lying on it are cut.
//
// Lower body: u runs from the rear end (0) to the front end (1) at even steps along the side; v goes
// once round the cross-section: 0 bottom middle, then up the right side (+x), 0.5 top middle, down
// the left side, 1 bottom middle again. Cabin: u runs from the foot of the rear window (0) to the foot
// of the windshield (1); v from the right sill (0) over the roof to the left sill (1).
class CarBodyShape {
  public:
    // Where the cross-section's pieces start, as v on the right half (the left half mirrors them).
    static constexpr float kBottomArc = 0.06f;
    static constexpr float kSide = 0.12f;
    static constexpr float kTopArc = 0.34f;
    static constexpr float kTopFlat = 0.42f;
    // The cabin's pieces: side window band, roof edge, roof.
    static constexpr float kCabinEdge = 0.3f;
    static constexpr float kCabinRoof = 0.38f;

    explicit CarBodyShape(const CarModel& model);
    const CarModel& model() const { return model_; }

    engine::Vector3 Lower(float u, float v) const;
    engine::Vector3 LowerNormal(float u, float v) const;
    engine::Vector3 Cabin(float u, float v) const;
    engine::Vector3 CabinNormal(float u, float v) const;

    float LowerU(float z) const;
    float LowerZ(float u) const;
    float LowerHalfWidth(float u) const;
    // v on the right side where the skin is at this height (within the side wall and its arcs).
    float LowerV(float u, float height) const;
    // u where the rounded end has narrowed the body to this share of its width.
    float EndU(float widthShare, bool front) const;
    float CabinU(float z) const;
    float CabinZ(float u) const;

    float frontZ() const { return model_.length / 2; }
    float rearZ() const { return -model_.length / 2; }
    float windshieldZ() const { return frontZ() - model_.hoodLength; }
    float rearWindowZ() const { return rearZ() + model_.deckLength; }
    float frontAxleZ() const { return frontZ() - model_.frontOverhang; }
    float rearAxleZ() const { return frontAxleZ() - model_.wheelbase; }
    float archRadius() const { return model_.wheelRadius + 0.06f; }
    float bumperTop() const { return model_.clearance + 0.34f; }

    float HalfWidth(float z) const;
    float Top(float z) const;
    float Bottom(float z) const;
    float CabinHeight(float z) const;

  private:
    engine::Vector2 Section(float z, float halfWidth, float v) const;
    engine::Vector2 CabinSection(float z, float v) const;

    CarModel model_;
    // z at even steps of u, so that steep ends and window slopes get their share of the grid.
    std::vector<float> zAtU_;
    std::vector<float> widthAtU_;  // the half width at the same steps
    std::vector<float> cabinZAtU_;
};

}  // namespace content
