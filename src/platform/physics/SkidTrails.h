#pragma once

#include <deque>
#include <vector>

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {

class LineRenderer;
class ParticleSystem;
class WheelCollider;

// Dark marks on the ground behind every sliding wheel of the car below this object, and tyre
// smoke while a wheel slides hard. Marks are world objects that stay behind the car; the oldest
// are reused once there are too many.
class SkidTrails : public Component {
  public:
    float slideThreshold = 0.25f;    // wheel slide at which a mark starts
    float sidewaysThreshold = 2.5f;  // or sideways slip, metres per second
    float smokeThreshold = 0.45f;    // wheel slide at which smoke rises
    float markSpacing = 0.15f;       // metres between points of a mark
    float markWidth = 0.22f;
    int maxMarks = 48;
    int maxPointsPerMark = 160;

    // Marks now on the ground (for the screen and tests).
    int markCount() const { return static_cast<int>(marks_.size()); }
    bool Sliding(const WheelCollider& wheel) const;

    void Start() override;
    void FixedUpdate() override;

  private:
    struct Track {
        WheelCollider* wheel = nullptr;
        LineRenderer* mark = nullptr;  // the mark being laid, null between slides
        ParticleSystem* smoke = nullptr;
    };
    LineRenderer* NewMark();
    void Lay(Track& track);

    std::vector<Track> tracks_;
    std::deque<LineRenderer*> marks_;
};

}  // namespace engine
