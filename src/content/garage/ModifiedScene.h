#pragma once

namespace engine {
class Transform;
}

class ModifiedManager;

namespace content {

// "New_Modified": one special or marketplace car on a turning stand in a photo studio, a marker on each
// customisable spot, and the shop sheet of seven variants that a marker opens.
class ModifiedScene {
  public:
    static constexpr const char* kName = "New_Modified";

    static void Register();
    static void Build();

  private:
    static void Shop(engine::Transform* canvas, ModifiedManager* manager);
    static void TopBar(engine::Transform* canvas, ModifiedManager* manager);
};

}  // namespace content
