#pragma once

namespace content {

// What the player sees while the game starts: the game's name over a turning gear, instead of the
// bare black of scenes that have no camera and no canvas.
class StartupSplash {
  public:
    static void Build();
};

}  // namespace content
