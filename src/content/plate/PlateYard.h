#pragma once

namespace engine {
class Transform;
}

namespace content {

// The inspection yard of the licence-plate hub: asphalt with the marked inspection spot, the lane
// the cars roll in on, the inspection hall behind it and scrapyard clutter around.
class PlateYard {
  public:
    static void Build(engine::Transform* spot);
};

}  // namespace content
