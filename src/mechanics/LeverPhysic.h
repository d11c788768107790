#pragma once

#include <vector>

#include "core/stage/IFizikler.h"
#include "core/stage/IUpgradeable.h"
#include "mechanics/LeverLevelData.h"
#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The way a bent part is pried back.
enum class LeverDir { right = 0, left = 1, up = 2, down = 3 };

// The lever stage: a crowbar set at a series of fixed positions along a bent or stuck part. At
// each, holding the finger turns crowbar and part together by a small angle (one second of
// holding), then the crowbar jumps to the next position. After the last one the part may drop off
// into the physics world, and the stage ends.
class LeverPhysic : public engine::Component, public IFizikler, public IUpgradeable {
  public:
    engine::GameObject* Part = nullptr;  // with FallDown, carries a rigid body kinematic until the end
    engine::GameObject* LeverPositions = nullptr;  // its children, in order, are the positions
    LeverDir Directions = LeverDir::up;
    bool FallDown = false;
    std::vector<LeverLevelData> leverLevelDatas;

    std::vector<engine::Transform*> poses;
    int currentPositionID = 0;
    float angle = 0;  // degrees per position
    engine::Quaternion BendRotation{1, 0, 0, 0};
    engine::Quaternion PartsBendRotation{1, 0, 0, 0};
    engine::Vector3 StartingRotation{0};
    engine::Vector3 LeverStartingRotation{0};
    engine::Transform* LeverMesh = nullptr;
    engine::GameObject* ParticleLever = nullptr;
    bool hold = false;
    bool done = false;
    bool end = false;
    float workRatio = 0;
    LeverLevelData* selectedLeverLevelData = nullptr;

    const char* fizikName() const override { return "lever"; }
    void SetLevel(int level) override;

    void Start() override;

    // Degrees per position for a count of positions: 12 shared out in whole degrees.
    static float AngleFor(int positions);

  private:
    void SetRotations();
    void CheckLever();
    void Drop();
    engine::Routine LeverMovement();
    engine::Routine EndAfterSnap();
    engine::Routine PercentageLevelBar();
};
