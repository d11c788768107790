#pragma once

#include <memory>
#include <vector>

#include "core/stage/IFizikler.h"
#include "core/stage/IUpgradeable.h"
#include "mechanics/LaserLevelData.h"
#include "platform/Component.h"
#include "platform/Prefab.h"

class LaserFollow;

namespace engine {
class Material;
class ParticleSystem;
class Transform;
}  // namespace engine

// The laser stage: while the finger is held the cutter advances along a chain of points, leaving
// glowing cut marks behind it, and a pulsing guide strip shows every segment still to cut. The
// stage ends a second after the cutter reaches the last point. The marks stay in the scene for
// the scrape stage that follows.
class LaserPhysic : public engine::Component, public IFizikler, public IUpgradeable {
  public:
    static constexpr const char* kStageName = "Laser";

    bool horizontal = false;  // tilt presets of the cutter's "Mesh" part
    bool vertical = false;
    engine::Prefab pref_LaserArea;    // one guide strip: a z scale of 5 x a segment's length spans it
    engine::Prefab pref_LaserSphere;  // one cut mark
    engine::GameObject* laser = nullptr;
    engine::Transform* pointsTransform = nullptr;  // its children, in order, are the cutting line
    engine::Transform* targetMesh = nullptr;       // the cutter
    engine::ParticleSystem* laserEffect = nullptr;
    std::shared_ptr<engine::Material> laserAreaMat;
    std::vector<engine::Transform*> points;
    std::vector<engine::GameObject*> sphers;  // oldest first, until GetSphereList
    int currentPoint = 0;
    float speed = 0;  // world units per second
    bool loopColor = false;
    float hapticTime = 0;
    bool oneSendEvent = false;
    // Along the line: from the first point to the cutter, and the whole line.
    float currentDistance = 0;
    float totalDistance = 0;
    std::vector<LaserLevelData> laserLevelDatas;
    LaserLevelData* selectedLaserLevelData = nullptr;
    LaserFollow* laserFollow = nullptr;

    const char* fizikName() const override { return "laser"; }
    void SetLevel(int _level) override;

    void Start() override;
    void Update() override;

    // Reverses the marks in place, newest first, and hands them over.
    std::vector<engine::GameObject*>& GetSphereList();

    bool cutting() const { return cutting_; }

  private:
    void TiltModel();
    void LayGuideStrips();
    void Pause();
    void Cut();
    void HapticStep();
    void ReportProgress();
    void MoveCutter();
    void PointReached();
    float LengthBefore(int point) const;
    engine::Routine EndRoutine();
    engine::Routine GuideFlashing();

    float topSpeed_ = 1;
    bool cutting_ = false;
    bool ending_ = false;
};
