#pragma once

#include <functional>
#include <vector>

#include "core/stage/IFizikler.h"
#include "core/stage/IUpgradeable.h"
#include "mechanics/HammerLevelData.h"
#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/physics/RaycastHit.h"

namespace engine {
class Camera;
class Collider;
class GameObject;
class Outline;
class Transform;
}  // namespace engine

enum class HammerStatus { Idle = 0, Hitting = 1, OffTouch = 2 };
enum class HammerType { TwoSide = 0, OneSide = 1 };

// The hammer stage: while the finger is held, a hammer slides over a flat move area in front of
// the part, and whenever its aim meets the part it swings down, strikes and swings back. Counted
// strikes drive the part down (and tilt a two-sided part towards the struck side, each side taking
// half of them); the last one hands the part to the physics world, and the return swing after it
// ends the stage.
class HammerPhysicV3 : public engine::Component, public IFizikler, public IUpgradeable {
  public:
    // Speed factor of a swing by the fraction of the way travelled; empty means a flat 1.
    using Curve = std::function<float(float)>;

    engine::Transform* hitYapilcakObje = nullptr;  // the part, with its collider
    HammerType hammerType = HammerType::TwoSide;
    int hitCount = 10;  // even on a two-sided part, or the stage cannot finish
    float hitPower = 0.02f;
    float hitRotStep = 1;
    float sphereCastRadius = 0.5f;
    float hitPositinOffset = 0.15f;
    bool hitPosReal = false;
    bool hitPosRealAllDir = false;
    engine::Vector2 arrowGuideOffset{0.5f, 1};
    float arrowGuideOffsetZ = 0;
    float fingerOffset = 100;
    engine::Vector3 positionOffset{0, 0.5f, 0};
    float moveSpeed = 20;
    engine::Transform* hammerObj = nullptr;
    int hitObjLayer = ~0;
    float hitSpeed = 20;
    float hitBackFactor = 0.5f;
    float pivotRotSpeed = 300;
    engine::Transform* hammerPivot = nullptr;
    engine::Vector3 pivotHitAngles{0};
    engine::GameObject* hammerEffect = nullptr;
    Curve hitCurve, hitBackCurve;
    engine::Transform* right = nullptr;
    engine::Transform* left = nullptr;
    engine::Transform* okObject = nullptr;
    engine::Transform* hammerMoveArea = nullptr;
    engine::Transform* camPos = nullptr;
    std::vector<HammerLevelData> hammerLevelDatas;

    HammerStatus status = HammerStatus::OffTouch;
    int currentHitCount = 0;
    int maxLeftHitCount = 0, maxRightHitCount = 0;
    int leftHitCount = 0, rightHitCount = 0;
    bool hitOkey = false;
    bool hitCanceled = false;
    engine::RaycastHit rayHitInfo;
    engine::Vector3 startPoint{0};
    engine::Quaternion startRot{1, 0, 0, 0};
    engine::Quaternion hammerObjStartLocalRot{1, 0, 0, 0};
    bool first = false;
    int currentCount = 0;
    float workRatio = 0;
    HammerLevelData* selectedHLD = nullptr;

    const char* fizikName() const override { return "hammer"; }
    void SetLevel(int level) override;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The facing rules of the stage's view (camPos forward along +z or not).
    bool FacesForward() const;
    float NearFaceDepth() const;
    float DefaultStrikeDepth() const;
    engine::Vector3 RightTiltAxis() const;
    engine::Vector3 LeftTiltAxis() const;
    // The point the hammer travels to for an aiming hit at `hitPoint`.
    engine::Vector3 StrikePoint(const engine::Vector3& hitPoint) const;
    engine::Outline* outline() const { return outline_; }

  private:
    engine::Collider* PartCollider() const;
    void PlaceGuides();
    void MoveAndRotate();
    bool AimAtPart();
    void Contact();
    void TwoSideContact();
    void CountedStrike();
    void HandOverToPhysics();
    void okMove();
    void ShowMarkerAt(const engine::Transform* anchor);
    void EffectiveStrike();
    static float Fraction(float done, float whole, float whenZero);
    static float SpeedFactor(const Curve& curve, float fraction);
    engine::Routine Hitting();
    engine::Routine HittingBack();
    engine::Routine Signal();
    engine::Routine PercentageLevelBar();

    engine::Camera* camera_ = nullptr;
    engine::Outline* outline_ = nullptr;
    engine::RoutineHandle hitRoutine_;
    engine::RoutineHandle backRoutine_;
    bool returning_ = false;  // a return swing is under way
};
