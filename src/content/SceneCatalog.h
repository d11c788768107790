#pragma once

#include <string>

namespace content {

// Registers the builder of every scene of the game.
class SceneCatalog {
  public:
    static void RegisterAll();
    // Starts on the bake workers the part of registering that needs no services yet.
    static void PrepareSoon();
    static std::string StartScene();
    // Why scenes are missing after RegisterAll (a fault in the level catalogue); empty when none.
    static const std::string& Error();
};

}  // namespace content
