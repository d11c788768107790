#pragma once

#include "platform/Component.h"

namespace content {

// Scenes that show the level HUD over a stand-in car, for looking at it: "HudPreview" mid-level
// (a stage done, one half way, the skip button and a tutorial) and "HudPreviewEnd" at the level
// end (level complete, gift checklist, ride offer).
class HudPreview : public engine::Component {
public:
    bool levelEnd = false;

    static void Register();
    static void Build(bool levelEnd);

    void Start() override;

private:
    engine::Routine Stage();
    void MidLevel();
    void LevelEnd();
};

}  // namespace content
