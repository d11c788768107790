#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

// The plain scrape: the same walk back along the laser's marks, with the scraper aimed along the
// surface it rides on; no tool levels, camera, bar or sound, and the HUD's widgets keep their
// touches.
class ScrapePhysicV2 : public engine::Component {
  public:
    static constexpr const char* kSurfaceLayer = "Background";
    static constexpr float kSurfaceSearchRadius = 200;

    engine::ParticleSystem* parcacikPart = nullptr;
    engine::Transform* targetMesh = nullptr;
    std::vector<engine::GameObject*> spheres;
    int sphereCount = 0;
    engine::Vector3 targetPos{0};
    float hapticTime = 0;
    engine::Vector3 normalIter{-0.5f, 0, 0};  // added to the surface normal to aim the scraper

    void Start() override;
    void Update() override;

    // The normal of the "Background" surface near `at`; `fallback` when there is none.
    static engine::Vector3 SurfaceNormal(const engine::Vector3& at, const engine::Vector3& fallback);

  private:
    bool marksLeft() const { return sphereCount < static_cast<int>(spheres.size()); }
};
