#pragma once

#include <string>

namespace content {

// Registers the builder of every scene of the game.
class SceneCatalog {
public:
    static void RegisterAll();
    static std::string StartScene();
};

}  // namespace content
