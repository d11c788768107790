#pragma once

class AudioManager;
class physicPanelController;
struct GameData;
namespace engine {
class Transform;
}

namespace content {

// The tool reward panel over the sale: the locked box that fills a quarter per car, its full-box
// glow and tap hint, and the presentation of the unlocked tools with the continue button. Its
// animations call the panel's steps in order: box shown → fill; full box tapped → opening →
// tools → continue.
class ToolRewardBox {
  public:
    static physicPanelController* Build(engine::Transform* canvas, GameData* data, AudioManager* audio);
};

}  // namespace content
