#pragma once

#include <vector>

#include "core/stage/IFizikler.h"
#include "core/stage/IUpgradeable.h"
#include "mechanics/ScrapeLevelData.h"
#include "platform/Component.h"
#include "platform/MathTypes.h"

class ScrapeFollow;

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

// The scrape stage, right after a laser stage: the scraper travels back along the laser's cut
// marks, newest first, taking one mark off per held frame, and the stage ends on the first held
// frame after the last one.
class ScrapePhysic : public engine::Component, public IFizikler, public IUpgradeable {
  public:
    static constexpr const char* kStageName = "Scrape";

    engine::ParticleSystem* parcacikPart = nullptr;  // flakes
    engine::Transform* targetMesh = nullptr;         // the scraper
    std::vector<engine::GameObject*> spheres;        // the laser's marks, newest first
    int sphereCount = 0;
    engine::Vector3 targetPos{0};
    float hapticTime = 0;
    std::vector<ScrapeLevelData> scrapeLevelDatas;
    ScrapeLevelData* selectedSLD = nullptr;
    ScrapeFollow* scrapeFollow = nullptr;

    const char* fizikName() const override { return "scrape"; }
    void SetLevel(int _level) override;

    void Start() override;
    void Update() override;

    // The marks of the laser stage just before `stage` among its siblings; empty without one.
    static std::vector<engine::GameObject*> MarksBefore(const engine::GameObject& stage);
    // Moves the scraper toward targetPos and turns it toward the next mark.
    static void Trail(engine::Transform& scraper, const engine::Vector3& targetPos,
                      const engine::GameObject* nextMark);
    static void Flakes(engine::ParticleSystem* flakes, float rate);

    bool marksLeft() const { return sphereCount < static_cast<int>(spheres.size()); }

  private:
    void Scrape();
    void HapticStep();
    void Finish();
};
