/*
 * Runs the hammer stage as a small state machine that Update polls each frame, while coroutines
 * animate the swings. A held touch takes status from OffTouch to Idle, AimAtPart finding the part
 * leads to Hitting, and HittingBack returns it to OffTouch once the hammer is at rest. rayHitInfo
 * carries the aimed point from AimAtPart to Hitting and TwoSideContact, and hitOkey carries the
 * final counted strike to HittingBack, which asks for the next stage. SetLevel has to come before
 * Start, which records the rest pose that HittingBack restores.
 */
#include "mechanics/HammerPhysicV3.h"

#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "level/LevelBar.h"
#include "level/StageManager.h"
#include "mechanics/ToolLevel.h"
#include "mechanics/VelkPointer.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Mathf.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Outline.h"

using engine::Quat;
using engine::Quaternion;
using engine::Transform;
using engine::Vec3;
using engine::Vector3;

namespace {

constexpr float kHolderShare = 0.33f;  // of the way from the part's top to the camera
constexpr float kAimReach = 200;
constexpr float kArrival = 0.1f;
constexpr float kTurnTowardsArea = 4;  // per second
constexpr float kPulseWide = 7, kPulseNarrow = 3, kPulseRate = 5;
constexpr const char* kMoveAreaLayer = "HammerMoveArea";
constexpr const char* kStageName = "Hammer";

bool Reached(const Quaternion& a, const Quaternion& b) {
    return Quat::Angle(a, b) < 1e-3f;
}

void HeavyPulse() {
    engine::Services::Haptics().Pulse(engine::HapticPulse::HeavyImpact);
}

}  // namespace

// The effect is copied but not shown by take, because EffectiveStrike shows it on a strike and
// Hitting hides it again for the next swing.
void HammerPhysicV3::SetLevel(int level) {
    auto hide = [](HammerLevelData& record) {
        ToolLevel::Show(record.hammerObj, false);
        ToolLevel::Show(record.hammerPivot, false);
        ToolLevel::Show(record.hammerEffect, false);
    };
    auto take = [this](HammerLevelData& record) {
        ToolLevel::Show(record.hammerObj, true);
        ToolLevel::Show(record.hammerPivot, true);
        hammerObj = record.hammerObj;
        hammerPivot = record.hammerPivot;
        hammerEffect = record.hammerEffect;
    };
    selectedHLD = ToolLevel::Select(hammerLevelDatas, level, hide, take);
}

void HammerPhysicV3::Start() {
    camera_ = engine::Camera::main();
    if (hammerObj) hammerObj->SetLocalPosition(Vector3(0));
    if (hitYapilcakObje) {
        outline_ = hitYapilcakObje->gameObject()->GetComponent<engine::Outline>();
        if (!outline_) outline_ = hitYapilcakObje->gameObject()->AddComponent<engine::Outline>();
        outline_->SetEnabled(true);
        StartCoroutine(Signal());
    }
    // Integer halves: a hitCount of 10 gives 5 and 5, while 7 would give 3 and 3, one short of the
    // total.
    maxRightHitCount = maxLeftHitCount = hitCount / 2;
    if (hammerObj) {
        startPoint = hammerObj->localPosition();
        hammerObjStartLocalRot = hammerObj->localRotation();
    }
    if (hammerPivot) startRot = hammerPivot->localRotation();
    PlaceGuides();
    StartCoroutine(PercentageLevelBar());
}

void HammerPhysicV3::OnDisable() {
    // A stage skipped mid-swing must not leave its hammer behind in the workshop.
    if (hammerObj && hammerObj->parent() != &transform()) {
        hammerObj->SetParent(&transform(), true);
        hammerObj->SetLocalPosition(startPoint);
        hammerObj->SetLocalRotation(hammerObjStartLocalRot);
    }
    if (outline_) outline_->SetEnabled(false);
}

engine::Collider* HammerPhysicV3::PartCollider() const {
    return hitYapilcakObje ? hitYapilcakObje->gameObject()->GetComponent<engine::Collider>() : nullptr;
}

bool HammerPhysicV3::FacesForward() const {
    return !camPos || camPos->forward().z >= 0;
}

// The near face is the lowest z for a view along +z and the highest otherwise. A part from z 2 to
// 3 gives 2 or 3, and DefaultStrikeDepth then goes inwards by the default 0.15 to 2.15 or 2.85.
// The part needs a collider.
float HammerPhysicV3::NearFaceDepth() const {
    engine::Bounds bounds = PartCollider()->bounds();
    return FacesForward() ? bounds.min().z : bounds.max().z;
}

float HammerPhysicV3::DefaultStrikeDepth() const {
    return FacesForward() ? NearFaceDepth() + hitPositinOffset : NearFaceDepth() - hitPositinOffset;
}

Vector3 HammerPhysicV3::RightTiltAxis() const {
    return FacesForward() ? Vector3(0, 0, 1) : Vector3(0, 0, -1);
}

// Being the exact opposite of the right axis, it lets one counted strike on each side cancel out
// and leave the part's rotation as it was.
Vector3 HammerPhysicV3::LeftTiltAxis() const {
    return -RightTiltAxis();
}

Vector3 HammerPhysicV3::StrikePoint(const Vector3& hitPoint) const {
    if (hitPosRealAllDir) return hitPoint;
    float top = PartCollider()->bounds().max().y;
    if (hitPosReal) return {hitPoint.x, top, hitPoint.z};
    return {hitPoint.x, top, DefaultStrikeDepth()};
}

void HammerPhysicV3::PlaceGuides() {
    engine::Collider* collider = PartCollider();
    if (!collider || !camPos) return;
    engine::Bounds bounds = collider->bounds();
    Vector3 centre = bounds.center;
    float top = bounds.max().y;
    float near = NearFaceDepth();
    if (hammerMoveArea) {
        hammerMoveArea->SetPosition({centre.x, top, near});
        hammerMoveArea->LookAt(camPos->position());
    }
    Vector3 p(centre.x, top, centre.z);
    // With the part's top at (0, 1, 0) and the camera at (0, 4, -6), the holder lands at (0, 1.99,
    // -1.98). LookAt then gives it the forward direction that AimAtPart casts along.
    transform().SetPosition(p + kHolderShare * (camPos->position() - p));
    transform().LookAt(p);
    Vector3 guide(centre.x, top + arrowGuideOffset.y, near + arrowGuideOffsetZ);
    if (right) right->SetPosition(guide + Vector3(arrowGuideOffset.x, 0, 0));
    if (left) left->SetPosition(guide - Vector3(arrowGuideOffset.x, 0, 0));
}

void HammerPhysicV3::Update() {
    if (status == HammerStatus::OffTouch) {
        if (engine::Input::touchCount() > 0) {
            engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
            // A touch in its Began phase does not count yet. A finger still down after a return
            // swing does, so holding it makes the hammer aim and strike again.
            if (phase == engine::TouchPhase::Moved || phase == engine::TouchPhase::Stationary) {
                status = HammerStatus::Idle;
                hitCanceled = false;
            }
        }
    } else if (!hitCanceled) {
        if (status == HammerStatus::Hitting) {
            // The holder goes on following the finger during a swing, but without aiming, so no
            // second swing starts.
            MoveAndRotate();
        } else if (status == HammerStatus::Idle) {
            MoveAndRotate();
            AimAtPart();
        }
    }
    // A release always brings the hammer back to rest and waits for a new touch: with no return
    // swing running, one starts (at rest it ends at once), so an idle hammer never goes on aiming
    // and striking with no finger on the screen.
    if (VelkPointer::IsPointerUp()) {
        // Stopping the swing before its loop ends skips Contact, so a strike released early is not
        // counted.
        if (hitRoutine_) StopCoroutine(hitRoutine_);
        // HittingBack does not clear backRoutine_ when it finishes, so returning_ tells whether a
        // return is still under way; one that is gets left alone.
        if (!backRoutine_ || !returning_) backRoutine_ = StartCoroutine(HittingBack());
    }
}

// Casts a ray from the pointer, shifted by fingerOffset, against the move area's layer only. If it
// misses, the holder stays where it is.
void HammerPhysicV3::MoveAndRotate() {
    if (!camera_) return;
    engine::Vector2 pointer = VelkPointer::PointerPosition();
    engine::RaycastHit hit;
    engine::Ray ray = camera_->ScreenPointToRay(Vector3(pointer.x, pointer.y + fingerOffset, 0));
    int mask = 1 << engine::LayerMask::NameToLayer(kMoveAreaLayer);
    if (!engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity, mask)) return;
    Transform& holder = transform();
    // The normal has length 1, so the holder hovers one unit off the area, plus positionOffset.
    Vector3 target = hit.point + hit.normal + positionOffset;
    if (target != holder.position())
        holder.SetPosition(
            Vec3::MoveTowards(holder.position(), target, moveSpeed * engine::Time::deltaTime()));
    Vector3 back =
        Vec3::MoveTowards(-holder.forward(), hit.normal, kTurnTowardsArea * engine::Time::deltaTime());
    holder.SetForward(-back);
}

// Goes through all hits rather than just the nearest, so another collider in front does not hide
// the part. The accepted hit is kept for the strike point and the side test.
bool HammerPhysicV3::AimAtPart() {
    Transform& holder = transform();
    for (const engine::RaycastHit& hit : engine::Physics::SphereCastAll(
             holder.position(), sphereCastRadius, holder.forward(), kAimReach, hitObjLayer)) {
        if (hit.transform != hitYapilcakObje) continue;
        rayHitInfo = hit;
        if (backRoutine_) StopCoroutine(backRoutine_);
        returning_ = false;
        hitRoutine_ = StartCoroutine(Hitting());
        return true;
    }
    return false;
}

// Replaces a result of 0 with whenZero, since a curve that starts at 0 would otherwise give zero
// speed and the swing would never begin. A whole of 0 leaves nothing to cover and counts as 1; 1
// of 4 units gives 0.25.
float HammerPhysicV3::Fraction(float done, float whole, float whenZero) {
    float fraction = whole > 0 ? done / whole : 1;
    return fraction == 0 ? whenZero : fraction;
}

float HammerPhysicV3::SpeedFactor(const Curve& curve, float fraction) {
    return curve ? curve(fraction) : 1;
}

// Moves the hammer and turns the pivot together until both have arrived. Without a curve, 4 units
// at 20 per second take about 0.2 s and a 90 degree turn at 300 per second takes 0.3 s, so contact
// waits for the turn.
engine::Routine HammerPhysicV3::Hitting() {
    backRoutine_ = {};
    hitCanceled = false;
    status = HammerStatus::Hitting;
    ToolLevel::Show(hammerEffect, false);
    const Quaternion target = Quat::Euler(pivotHitAngles);
    // Read back from the rotation, so pivotHitAngles entered as 450 or as 90 measure the same.
    const Vector3 targetAngles = Quat::EulerAngles(target);
    // Detached, because the holder keeps moving with the finger and would carry the hammer off its
    // world-space path.
    hammerObj->SetParent(nullptr, true);
    const Vector3 strike = StrikePoint(rayHitInfo.point);
    const Vector3 swingStart = hammerObj->position();
    const Vector3 startAngles = hammerPivot->localEulerAngles();
    while (!(Vec3::Distance(hammerObj->position(), strike) < kArrival &&
             Reached(hammerPivot->localRotation(), target))) {
        if (hitCanceled) co_return;
        float dt = engine::Time::deltaTime();
        float travel = Fraction(Vec3::Distance(swingStart, hammerObj->position()),
                                Vec3::Distance(swingStart, strike), 0.005f);
        hammerObj->SetPosition(
            Vec3::MoveTowards(hammerObj->position(), strike, dt * hitSpeed * SpeedFactor(hitCurve, travel)));
        float turn = Fraction(Vec3::Distance(hammerPivot->localEulerAngles(), startAngles),
                              Vec3::Distance(startAngles, targetAngles), 0.05f);
        hammerPivot->SetLocalRotation(Quat::RotateTowards(hammerPivot->localRotation(), target,
                                                          dt * pivotRotSpeed * SpeedFactor(hitCurve, turn)));
        co_await engine::NextFrame{};
    }
    if (hitCanceled) co_return;
    Contact();
    backRoutine_ = StartCoroutine(HittingBack());
}

// Works in the holder's local space, so the hammer finds its rest place even while the holder
// moves. The default hitBackFactor of 0.5 halves the strike's speed, to 10 units per second
// without a curve.
engine::Routine HammerPhysicV3::HittingBack() {
    hitRoutine_ = {};
    returning_ = true;
    hammerObj->SetParent(&transform(), true);
    const Vector3 backStart = hammerObj->localPosition();
    const Vector3 startAngles = hammerPivot->localEulerAngles();
    const Vector3 restAngles = Quat::EulerAngles(startRot);
    while (!(Vec3::Distance(hammerObj->localPosition(), startPoint) < kArrival &&
             Reached(hammerPivot->localRotation(), startRot))) {
        float dt = engine::Time::deltaTime();
        float travel = Fraction(Vec3::Distance(backStart, hammerObj->localPosition()),
                                Vec3::Distance(backStart, startPoint), 0.005f);
        hammerObj->SetLocalPosition(
            Vec3::MoveTowards(hammerObj->localPosition(), startPoint,
                              SpeedFactor(hitBackCurve, travel) * hitBackFactor * dt * hitSpeed));
        float turn = Fraction(Vec3::Distance(hammerPivot->localEulerAngles(), startAngles),
                              Vec3::Distance(startAngles, restAngles), 0.05f);
        hammerPivot->SetLocalRotation(
            Quat::RotateTowards(hammerPivot->localRotation(), startRot,
                                SpeedFactor(hitBackCurve, turn) * hitBackFactor * dt * pivotRotSpeed));
        co_await engine::NextFrame{};
    }
    // The loop turns only the pivot back; the hammer's own rotation relative to the holder can
    // have changed if the holder turned while they were apart.
    hammerObj->SetLocalRotation(hammerObjStartLocalRot);
    returning_ = false;
    // Still set when a release starts another return at rest; leaving here keeps that return from
    // ending the stage a second time.
    if (hitCanceled) co_return;
    status = HammerStatus::OffTouch;
    hitCanceled = true;
    if (!hitOkey) co_return;
    if (StageManager* stages = SceneSingleton::Require<StageManager>("HammerPhysicV3::HittingBack")) {
        stages->stageName = kStageName;
        stages->NextStage(false);
    }
}

void HammerPhysicV3::Contact() {
    if (hammerType == HammerType::TwoSide) {
        TwoSideContact();
        return;
    }
    if (outline_) outline_->SetEnabled(false);
    if (currentHitCount < hitCount) {
        EffectiveStrike();
        CountedStrike();
    } else if (AudioManager* audio = SceneSingleton::Require<AudioManager>("HammerPhysicV3::Contact")) {
        audio->HammerNull();
    }
}

// Compares the world x of the aimed point with the collider's centre; an exact match is neither
// side and does not count. With a limit of 5, a sixth right-hand strike raises rightHitCount to 6
// and is turned away, so one side cannot use up the other's share.
void HammerPhysicV3::TwoSideContact() {
    const float centre = PartCollider()->bounds().center.x;
    const bool rightSide = centre < rayHitInfo.point.x;
    const bool leftSide = centre > rayHitInfo.point.x;
    Vector3 axis(0);
    if (rightSide) {
        ++rightHitCount;
        axis = RightTiltAxis();
    } else if (leftSide) {
        ++leftHitCount;
        axis = LeftTiltAxis();
    }
    const bool counts =
        (leftSide && leftHitCount <= maxLeftHitCount) || (rightSide && rightHitCount <= maxRightHitCount);
    if (!counts) {
        if (AudioManager* audio = SceneSingleton::Require<AudioManager>("HammerPhysicV3::TwoSideContact"))
            audio->HammerNull();
        return;
    }
    // Has to follow the side counts above, which okMove compares with its snapshot.
    okMove();
    EffectiveStrike();
    // Tilted before CountedStrike, so the part sinks along its new up direction.
    hitYapilcakObje->SetRotation(hitYapilcakObje->rotation() * Quat::AngleAxis(hitRotStep, axis));
    CountedStrike();
}

void HammerPhysicV3::EffectiveStrike() {
    if (AudioManager* audio = SceneSingleton::Require<AudioManager>("HammerPhysicV3::EffectiveStrike"))
        audio->HammerFull();
    HeavyPulse();
    ToolLevel::Show(hammerEffect, true);
}

void HammerPhysicV3::CountedStrike() {
    hitYapilcakObje->SetPosition(hitYapilcakObje->position() - hitPower * hitYapilcakObje->up());
    ++currentHitCount;
    if (StageProgress()) workRatio = float(currentHitCount) / float(hitCount);
    const bool wasLoose = hitOkey;
    hitOkey = currentHitCount >= hitCount;
    // Limits the hand-over to the strike that first reaches hitCount.
    if (hitOkey && !wasLoose) HandOverToPhysics();
}

void HammerPhysicV3::HandOverToPhysics() {
    engine::GameObject* part = hitYapilcakObje->gameObject();
    if (auto* mesh = part->GetComponent<engine::MeshCollider>()) mesh->convex = true;
    if (!part->GetComponent<engine::Rigidbody>()) part->AddComponent<engine::Rigidbody>();
    if (engine::Collider* collider = PartCollider()) collider->isTrigger = false;
}

// Marks the side that still needs strikes once the other is full. first lets the lacking side's
// count be stored only once: with right at 5 of 5 and left at 2, currentCount becomes 2 and the
// marker appears at left. The next left strike makes 3, and 2 < 3 hides it from then on.
void HammerPhysicV3::okMove() {
    if (outline_) outline_->SetEnabled(false);
    if (leftHitCount < maxLeftHitCount) {
        if (rightHitCount < maxRightHitCount) return;
        if (!first) {
            currentCount = leftHitCount;
            first = true;
        }
        ShowMarkerAt(currentCount < leftHitCount ? nullptr : left);
    } else {
        if (!first) {
            currentCount = rightHitCount;
            first = true;
        }
        ShowMarkerAt(currentCount < rightHitCount ? nullptr : right);
    }
}

void HammerPhysicV3::ShowMarkerAt(const Transform* anchor) {
    if (!okObject) return;
    ToolLevel::Show(okObject, anchor != nullptr);
    if (anchor) okObject->SetPosition(anchor->position());
}

// Between widths 3 and 7 at 5 per second, a full pulse takes about 1.6 s. The checks inside the
// loops hide the outline soon after a counted strike, as the routine itself ends only when the
// pulse is complete.
engine::Routine HammerPhysicV3::Signal() {
    while (true) {
        while (outline_->OutlineWidth() < kPulseWide) {
            outline_->SetOutlineWidth(outline_->OutlineWidth() + kPulseRate * engine::Time::deltaTime());
            if (currentHitCount > 0) outline_->SetEnabled(false);
            co_await engine::NextFrame{};
        }
        while (outline_->OutlineWidth() > kPulseNarrow) {
            outline_->SetOutlineWidth(outline_->OutlineWidth() - kPulseRate * engine::Time::deltaTime());
            if (currentHitCount > 0) outline_->SetEnabled(false);
            co_await engine::NextFrame{};
        }
        if (currentHitCount > 0) {
            outline_->SetEnabled(false);
            co_return;
        }
    }
}

// Each frame closes a share of the gap equal to the frame time: from 0 towards 0.3 at 0.02 s, the
// first step is 0.006. Once started, the loop has no exit of its own.
engine::Routine HammerPhysicV3::PercentageLevelBar() {
    if (!StageProgress()) co_return;
    workRatio = 0;
    float shown = 0;
    while (true) {
        shown = engine::Mathf::Lerp(shown, workRatio, engine::Time::deltaTime());
        if (LevelBar* bar = SceneSingleton::Require<LevelBar>("HammerPhysicV3::PercentageLevelBar"))
            bar->StageValueChange(ProgressOrder(), shown);
        co_await engine::NextFrame{};
    }
}
