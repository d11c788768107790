#pragma once

#include <array>
#include <vector>

#include "platform/Component.h"

struct GameData;
namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// The map of the purchase hub: eight regions of the car list along a path. Opening it pauses
// browsing and plays the path animation up to the player's progress; a region button jumps the
// hub to that region's first car (or to the player's own car inside it).
class MapPanel : public engine::Component {
  public:
    static MapPanel* instance;
    static constexpr int kRegionCount = 8;

    GameData* gameData = nullptr;
    std::vector<engine::Button*> levelButtons;  // one per region
    engine::Button* mapButton = nullptr;
    std::vector<engine::Image*> path;            // fill images, one per region
    std::vector<engine::Image*> pathBackground;  // fill images, one per region
    bool EditorControl = false;                  // every region button stays usable

    bool changeCarReady = false;
    std::array<int, kRegionCount + 1> CameraBorders{};
    int minLimit = 0, maxLimit = 0, countLimit = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenPanel();
    void ClosePanel();
    void OpenTemplate(int region);
    void CalculateEnvoirenments();
    void CalculatePathPos();

    // The car a region button selects for a player at `level`; -1 for no region.
    static int CarOfRegion(int region, int level);

  private:
    engine::Routine F_CalculatePathPos();
    void ResetPath();
};
