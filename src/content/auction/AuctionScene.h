#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The sale scene "Auction": the restored car on a turning stand in a showroom, the bidders'
// offer panel, the claim panel and the tool reward box.
class AuctionScene {
  public:
    static constexpr const char* kName = "Auction";

    static void Register();
    static void Build();

  private:
    static void Showroom();
    // One child per car model; only the model of the car on sale is built, the others stay empty.
    static engine::GameObject* Cars(engine::Transform* stand, int carIndex);
    static engine::GameObject* Confetti();
    static void DeveloperTools(engine::Transform* canvas);
};

}  // namespace content
