#pragma once

#include "platform/Component.h"

namespace content {

// Scenes that show the level HUD over a stand-in car, for looking at it: "HudPreview" mid-level
// (a stage done, one half way, the skip button and a tutorial), "HudPreviewEnd" at the level end
// (level complete, gift checklist, ride offer) and "HudPreviewLanguages" with the language
// chooser open.
class HudPreview : public engine::Component {
  public:
    enum class Moment { MidLevel, LevelEnd, Languages };

    Moment moment = Moment::MidLevel;

    static void Register();
    static void Build(Moment moment);

    void Start() override;

  private:
    engine::Routine Stage();
    void MidLevel();
    void LevelEnd();
};

}  // namespace content
