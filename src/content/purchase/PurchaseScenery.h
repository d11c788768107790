#pragma once

#include <array>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The hub's nine sceneries, all hidden until the hub shows one: [0] the long yard of the straight
// row, [1]–[8] the regions of the positioned layout (scrapyard, farm, desert, snow, city, forest,
// beach, harbour), each with a road along which its cars stand. carPositions holds the pose of
// every car number 0–199.
class PurchaseScenery {
  public:
    static constexpr int kRegionCount = 8;
    static constexpr int kCarCount = 200;
    // First car number of each region, and one past the last.
    static constexpr std::array<int, kRegionCount + 1> kRegionStarts{0, 10, 25, 40, 60, 85, 110, 150, 200};

    struct Built {
        std::vector<engine::GameObject*> environments;
        std::vector<engine::Transform*> carPositions;
    };

    static Built Build(int rowLength);

  private:
    static engine::GameObject* Row(int rowLength);
    static engine::GameObject* Region(int region, std::vector<engine::Transform*>& carPositions);
};

}  // namespace content
