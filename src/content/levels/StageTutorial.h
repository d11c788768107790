#pragma once

#include <set>
#include <string>

namespace engine {
class GameObject;
}

namespace content {

// The gesture hand and caption on the first stage of each mechanic in a level; the tutorial
// itself decides whether the player still needs it.
class StageTutorial {
  public:
    // Adds the tutorial to `stage` when it is the level's first stage of a mechanic that has one.
    // `met` collects the mechanics already taught in this level.
    static void AddIfFirst(engine::GameObject& stage, const std::string& mechanic,
                           std::set<std::string>& met);
    static bool Has(const std::string& mechanic);
};

}  // namespace content
