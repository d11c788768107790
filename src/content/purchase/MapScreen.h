#pragma once

class MapPanel;
class PurchaseManager;
struct GameData;
namespace engine {
class Transform;
}

namespace content {

// The map of the eight regions: a button opening it (top left), and a full-screen card with a
// winding path of region stops, each with its car numbers and a done mark, joined by path
// segments that fill up to the player's progress.
class MapScreen {
  public:
    static MapPanel* Build(engine::Transform* canvas, GameData* data);
};

}  // namespace content
