#pragma once

namespace content {

// The garage and the customisation scene, and the tool shop's special-car button that leads there.
class GarageScenes {
  public:
    static void Register();
};

}  // namespace content
