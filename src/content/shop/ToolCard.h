#pragma once

#include "core/stage/PhysicsType.h"
#include "platform/MathTypes.h"

class PhysicsShopManager;
class PhysicsUI;
struct GameData;
namespace engine {
class Transform;
}

namespace content {

// One tool's card in the shop: three level rows (stars, sale bonus, buy button, video button,
// choose button, selection mark) over a header with the tool's picture, name and mark. The rows'
// child order is the card contract PhysicsUI reads.
class ToolCard {
  public:
    static constexpr float kWidth = 490;
    static constexpr float kHeight = 340;

    static PhysicsUI* Build(engine::Transform* parent, engine::Vector2 position, PhysicsType type,
                            GameData* data, PhysicsShopManager* shop);
    // The tool's name in English, and its text number in the language files.
    static const char* Title(PhysicsType type);
    static int TitleNumber(PhysicsType type);
    static const char* IconName(PhysicsType type);

  private:
    static void Row(engine::Transform* card, PhysicsUI* ui, PhysicsShopManager* shop, int level);
    static void Header(engine::Transform* card, PhysicsType type, PhysicsShopManager* shop);
};

}  // namespace content
