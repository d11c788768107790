/*
 * Turns the pointer position into ray hits from the main camera and moves values towards them.
 * PointerScreen adds the screen offset and CastThroughScreen builds the ray and the layer mask;
 * the public queries on top differ in which part of the hit they return and in what they give on a
 * miss. The smoothing variants pass a hit's point or normal to one shared step function. Awake
 * registers the component as the shared instance.
 */
#include "mechanics/GamePhysic.h"

#include "platform/Input.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

GamePhysic* GamePhysic::instance = nullptr;

void GamePhysic::Awake() {
    instance = this;
}

void GamePhysic::OnDestroy() {
    // A later component may have registered itself meanwhile, so the pointer is cleared only if it
    // still refers to this one.
    if (instance == this) instance = nullptr;
}

int GamePhysic::MaskOf(const char* mask) {
    if (!mask) return engine::LayerMask::kDefaultRaycastLayers;
    int layer = engine::LayerMask::NameToLayer(mask);
    // Layer 8 gives 1 << 8 = 256. The unsigned 1 keeps the shift well defined for layer 31, and a
    // negative lookup result becomes an empty mask instead of a negative shift.
    return layer < 0 ? 0 : static_cast<int>(1u << layer);
}

Vector3 GamePhysic::PointerScreen(const Vector3& posOffset) {
    return engine::Input::mousePosition() + posOffset;
}

bool GamePhysic::CastThroughScreen(const Vector3& screenPoint, const char* mask, RaycastHit& hit) {
    engine::Camera* camera = engine::Camera::main();
    // A missing camera counts as a miss, so callers have only one failure to handle.
    if (!camera) return false;
    return Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, Physics::kInfinity, MaskOf(mask));
}

// The position argument is ignored: a miss under the pointer falls back to the view axis, not to
// the caller's position.
Vector3 GamePhysic::MouseRaycastPoint(const Vector3&, const char* mask) const {
    RaycastHit hit;
    if (CastThroughScreen(PointerScreen(Vector3(0)), mask, hit)) return hit.point;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return Vector3(0);
    const engine::Transform& view = camera->transform();
    if (Physics::Raycast(view.position(), view.forward(), hit, Physics::kInfinity, MaskOf(mask)))
        return hit.point;
    return Vector3(0);
}

RaycastHit GamePhysic::MouseRaycastHit(const char* mask) const {
    return MouseRaycastHitPosOffset(Vector3(0), mask);
}

Vector3 GamePhysic::MouseRaycastPointPosOffset(const Vector3& pos, const Vector3& posOffset,
                                               const char* mask) const {
    RaycastHit hit;
    return CastThroughScreen(PointerScreen(posOffset), mask, hit) ? hit.point : pos;
}

RaycastHit GamePhysic::MouseRaycastHitPosOffset(const Vector3& posOffset, const char* mask) const {
    RaycastHit hit;
    // A fresh record is returned on a miss, so the result does not depend on what the failed cast
    // left in hit.
    if (!CastThroughScreen(PointerScreen(posOffset), mask, hit)) return RaycastHit{};
    return hit;
}

GamePhysic::Aim GamePhysic::MouseAimPosOffset(const Vector3& pos, const Vector3& posOffset,
                                              const char* mask) const {
    RaycastHit hit;
    // The position holds on a miss, while the normal is that of an empty record, as
    // MouseRaycastHitPosOffset would give.
    if (!CastThroughScreen(PointerScreen(posOffset), mask, hit)) return {pos, RaycastHit{}.normal};
    return {hit.point, hit.normal};
}

Vector3 GamePhysic::SmoothNormal(const Vector3& pos, bool lerp, float speed, const char* mask) const {
    return Smooth(pos, MouseRaycastHit(mask).normal, lerp, speed);
}

Vector3 GamePhysic::SmoothHit(const Vector3& pos, bool lerp, float speed, const char* mask) const {
    // The target on a miss is the empty record's point, so unlike MouseRaycastPointPosOffset this
    // does not hold pos.
    return Smooth(pos, MouseRaycastHit(mask).point, lerp, speed);
}

Vector3 GamePhysic::SmoothNormalPosOffset(const Vector3& pos, const Vector3& posOffset, bool lerp,
                                          float speed, const char* mask) const {
    return Smooth(pos, MouseRaycastHitPosOffset(posOffset, mask).normal, lerp, speed);
}

Vector3 GamePhysic::SmoothHitPosOffset(const Vector3& pos, const Vector3& posOffset, bool lerp, float speed,
                                       const char* mask) const {
    return Smooth(pos, MouseRaycastHitPosOffset(posOffset, mask).point, lerp, speed);
}

Vector3 GamePhysic::Smooth(const Vector3& pos, const Vector3& target, bool lerp, float speed) {
    float step = engine::Time::deltaTime() * speed;
    // With speed 5 and a 0.02 s frame the step is 0.1: going from 0 to 10, the eased form reaches
    // 1 and the linear one 0.1. The clamp stops the eased form at the target on long frames.
    if (lerp) return pos + (target - pos) * engine::Mathf::Clamp01(step);
    return engine::Vec3::MoveTowards(pos, target, step);
}
