#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/MathTypes.h"

class btSoftBody;
struct btSoftBodyWorldInfo;

namespace engine {

class Transform;

// A hanging rope between two transforms, simulated as a Bullet soft body: a chain of point masses
// joined by stiff links, both ends pinned to their transforms and following them every frame, the
// middle sagging under gravity and swinging after the ends. It draws through the LineRenderer on
// its object when there is one.
class Rope : public Component {
  public:
    Transform* start = nullptr;
    Transform* end = nullptr;
    int segments = 14;
    float slack = 1.15f;  // rope length over the ends' distance at build time
    float mass = 0.2f;    // of the whole rope, in kilograms
    int substeps = 2;     // solver steps per frame
    // A floor the rope lies on instead of sagging through it (world height), when set.
    bool hasFloor = false;
    float floorHeight = 0;

    Rope();
    ~Rope() override;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The rope's points from start to end, in world space.
    const std::vector<Vector3>& points() const { return points_; }
    void Step(float deltaTime);

  private:
    void Build();
    void PinEnds();
    void KeepAboveFloor();
    void ReadPoints();

    std::unique_ptr<btSoftBodyWorldInfo> world_;
    btSoftBody* body_ = nullptr;
    std::vector<Vector3> points_;
};

}  // namespace engine
