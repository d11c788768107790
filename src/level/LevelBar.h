#pragma once

#include <vector>

#include "level/InfoImage.h"
#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/Prefab.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

// The segmented progress bar at the top of a level: one segment per stage that counts on the bar,
// each with its icon and a "Point" marker that takes the stage colour once the segment is done.
class LevelBar : public engine::Component {
  public:
    static LevelBar* instance;

    engine::Color levelStageColor{1};
    engine::Transform* bars = nullptr;
    // One segment: first child holds the fill image; children "Info" (one icon per InfoImage name)
    // and "Point".
    engine::Prefab p_Bar;
    engine::Text* m_CurrentLevelText = nullptr;
    engine::Text* m_NextLevelText = nullptr;
    bool skipControlStage = false;
    std::vector<InfoImage> infoImages;
    std::vector<engine::Image*> cloneBarValue;
    std::vector<engine::Transform*> barsTransform;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CreateSlider(int barCount, float space);
    void StageValueChange(int stage, float value);
    void StageComplate(int StageNo);
    void LevelText(int level);

  private:
    engine::Routine Complate(int info);
    void ShowIcon(engine::Transform* segment, InfoImage image);
    engine::Image* PointImage(int segment) const;
};
