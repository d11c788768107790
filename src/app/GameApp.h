#pragma once

#include "app/LaunchOptions.h"

// One run of the game: sets up the engine and its services from the options, opens the first
// scene and runs frames until a stop condition or a quit.
class GameApp {
  public:
    static constexpr int kCarsWithoutDisplay = 3;

    explicit GameApp(LaunchOptions options) : options_(std::move(options)) {}
    int Run();

  private:
    bool ShouldStop(int64_t frames, double seconds) const;
    LaunchOptions options_;
};
