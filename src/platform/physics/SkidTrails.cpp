/*
 * Turns the slip readings of the wheels below this object into skid marks and smoke. Start gives
 * each wheel a Track with its own smoke emitter; every fixed step then extends the mark of a
 * sliding wheel or lets go of it, and moves and throttles the smoke. Marks live in marks_, oldest
 * first, and a Track only borrows the one it is laying.
 */
#include "platform/physics/SkidTrails.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace engine {

namespace {
constexpr float kAboveGround = 0.02f;  // keeps a mark from flickering into the floor
constexpr float kSmokeRate = 40;       // puffs per second per wheel
}  // namespace

bool SkidTrails::Sliding(const WheelCollider& wheel) const {
    // Sideways slip is signed, hence the abs: slide 0.1 with a slip of -3 still counts at the
    // default thresholds.
    return wheel.isGrounded() &&
           (wheel.slide() >= slideThreshold || std::abs(wheel.sidewaysSlip()) >= sidewaysThreshold);
}

void SkidTrails::Start() {
    for (WheelCollider* wheel : gameObject()->GetComponentsInChildren<WheelCollider>()) {
        GameObject* puff = GameObject::Create("Tyre Smoke");
        auto* smoke = puff->AddComponent<ParticleSystem>();
        // World space leaves puffs where they were emitted while the emitter moves on with the
        // wheel.
        smoke->main.simulationSpace = ParticleSimulationSpace::World;
        smoke->main.startLifetimeMin = 0.6f;
        smoke->main.startLifetimeMax = 1.1f;
        smoke->main.startSpeedMin = 0.3f;
        smoke->main.startSpeedMax = 0.9f;
        smoke->main.startSizeMin = 0.35f;
        smoke->main.startSizeMax = 0.6f;
        smoke->main.startColor = MinMaxGradient({0.85f, 0.85f, 0.85f, 0.55f}, {0.7f, 0.7f, 0.72f, 0.4f});
        smoke->emission.rateOverTime = 0;
        smoke->shape.shapeType = ParticleShapeType::Sphere;
        smoke->shape.radius = 0.2f;
        smoke->overLifetime.endSizeScale = 2.5f;
        tracks_.push_back({wheel, nullptr, smoke});
    }
}

// Returns an empty recycled mark or a new one, and files it as the newest. The oldest is reused
// only if no Track is still laying it; otherwise it goes back to the front and a new mark is made,
// so marks_ can grow past maxMarks.
LineRenderer* SkidTrails::NewMark() {
    if (static_cast<int>(marks_.size()) >= maxMarks && !marks_.empty()) {
        LineRenderer* oldest = marks_.front();
        marks_.pop_front();
        bool inUse = false;
        for (Track& track : tracks_) inUse = inUse || track.mark == oldest;
        if (!inUse) {
            oldest->SetPositionCount(0);
            marks_.push_back(oldest);
            return oldest;
        }
        marks_.push_front(oldest);
    }
    auto* mark = GameObject::Create("Skid Mark")->AddComponent<LineRenderer>();
    mark->startWidth = mark->endWidth = markWidth;
    mark->startColor = mark->endColor = Color(0.08f, 0.08f, 0.08f, 0.85f);
    marks_.push_back(mark);
    return mark;
}

void SkidTrails::Lay(Track& track) {
    const WheelCollider& wheel = *track.wheel;
    Vector3 point = wheel.contactPoint() + wheel.contactNormal() * kAboveGround;
    if (!track.mark || track.mark->positionCount() >= maxPointsPerMark) {
        // A full mark hands its last point to the next one, so a long slide shows no gap.
        Vector3 joint = track.mark ? track.mark->GetPosition(track.mark->positionCount() - 1) : point;
        track.mark = NewMark();
        track.mark->SetPositions({joint});
    }
    LineRenderer& mark = *track.mark;
    Vector3 last = mark.GetPosition(mark.positionCount() - 1);
    // With a single point the distance is not checked, so a new mark gets its second point at
    // once.
    if (mark.positionCount() > 1 && glm::length(point - last) < markSpacing) return;
    std::vector<Vector3> points = mark.positions();
    points.push_back(point);
    mark.SetPositions(std::move(points));
}

void SkidTrails::FixedUpdate() {
    for (Track& track : tracks_) {
        const WheelCollider& wheel = *track.wheel;
        bool sliding = Sliding(wheel);
        if (sliding)
            Lay(track);
        else
            track.mark = nullptr;
        track.smoke->transform().SetPosition(wheel.isGrounded() ? wheel.contactPoint()
                                                                : wheel.transform().position());
        // Smoke needs slide itself: a mark caused by sideways slip alone gives none.
        track.smoke->emission.rateOverTime = sliding && wheel.slide() >= smokeThreshold ? kSmokeRate : 0;
    }
}

}  // namespace engine
