/*
 * Moves the camera after a target in two phases. Activate stores the target, offset and limits,
 * switches CamMove off and starts a coroutine that glides to a first follow point; once it
 * arrives, isCamPlaced lets Update take over with one step per frame while the pointer is held.
 * Deactivate clears the target, stops the glide and hands control back. Both phases use the same
 * speed, easing choice and turn towards followAngle.
 */
#include "mechanics/FollowAnObject.h"

#include "level/CamMove.h"
#include "platform/Input.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// An eased glide covers only a share of the gap per frame, so it counts as arrived within this
// distance rather than on the exact point.
constexpr float kPlacedDistance = 0.1f;

// Raised to the lowest value first, then lowered to the highest: crossed limits give the highest.
float Limit(float v, const Vector2& minMax) {
    if (v < minMax.x) v = minMax.x;
    if (v > minMax.y) v = minMax.y;
    return v;
}

}  // namespace

void FollowAnObject::Awake() {
    camMove = GetComponent<CamMove>();
}

void FollowAnObject::Update() {
    if (!followingObj || !isCamPlaced || !engine::Input::GetMouseButton(0)) return;
    transform().SetPosition(FollowStep(transform().position()));
    TurnTowardsAngle();
}

void FollowAnObject::SetObj(engine::Transform* target, const Vector3& distance, const Vector3& angle,
                            const Vector2& xLimits, const Vector2& yLimits, const Vector2& zLimits) {
    followingObj = target;
    followDistance = distance;
    followAngle = angle;
    minMaxX = xLimits;
    minMaxY = yLimits;
    minMaxZ = zLimits;
}

void FollowAnObject::Activate(engine::Transform* target, const Vector3& distance, const Vector3& angle,
                              const Vector2& xLimits, const Vector2& yLimits, const Vector2& zLimits) {
    SetObj(target, distance, angle, xLimits, yLimits, zLimits);
    SetEnabled(true);
    // With a null target the component is enabled, but no glide starts and CamMove keeps its
    // state.
    if (!followingObj) return;
    // A glide left over from an earlier target would keep pulling the camera away.
    StopPlacing();
    // FollowStep reads the fields SetObj has just stored, so SetObj must run first. The point is
    // one clamped step from the present position and stays fixed for the whole glide, even if the
    // target moves.
    placing_ = StartCoroutine(PlaceCamera(FollowStep(transform().position())));
    if (camMove) camMove->isActive = false;
}

void FollowAnObject::Deactivate() {
    // Zero limits would pin the camera to the origin, but Update returns early while followingObj
    // is null.
    SetObj(nullptr, Vector3(0), Vector3(0), Vector2(0), Vector2(0), Vector2(0));
    isCamPlaced = false;
    // Left running, the glide would fight CamMove for the camera and keep it from ever arriving.
    StopPlacing();
    if (camMove) camMove->isActive = true;
    SetEnabled(false);
}

Vector3 FollowAnObject::FollowStep(const Vector3& p) const {
    Vector3 aim = followingObj ? followingObj->position() + followDistance : followDistance;
    float dt = engine::Time::deltaTime();
    // At speed 5 and a 0.02 s frame, the eased form covers 10 per cent of the gap and the other
    // moves at most 0.1 units. Clamp01 keeps a long frame from overshooting the aim.
    Vector3 next = useLerp ? p + (aim - p) * Mathf::Clamp01(dt * followSpeed)
                           : engine::Vec3::MoveTowards(p, aim, dt * followSpeed);
    return {Limit(next.x, minMaxX), Limit(next.y, minMaxY), Limit(next.z, minMaxZ)};
}

engine::Routine FollowAnObject::PlaceCamera(Vector3 point) {
    engine::Transform& self = transform();
    while (engine::Vec3::Distance(self.position(), point) > kPlacedDistance) {
        TurnTowardsAngle();
        float dt = engine::Time::deltaTime();
        Vector3 p = self.position();
        self.SetPosition(useLerp ? p + (point - p) * Mathf::Clamp01(dt * followSpeed)
                                 : engine::Vec3::MoveTowards(p, point, dt * followSpeed));
        co_await engine::NextFrame{};
    }
    // If the camera already stands close enough, the loop body does not run and the flag is set
    // without a glide, leaving the turn to Update.
    isCamPlaced = true;
}

void FollowAnObject::TurnTowardsAngle() {
    engine::Transform& self = transform();
    self.SetRotation(engine::Quat::Lerp(self.rotation(), engine::Quat::Euler(followAngle),
                                        engine::Time::deltaTime() * rotationSpeed));
}

void FollowAnObject::StopPlacing() {
    if (placing_) StopCoroutine(placing_);
    // Clearing the handle keeps a later call from stopping the same coroutine again.
    placing_ = {};
}
