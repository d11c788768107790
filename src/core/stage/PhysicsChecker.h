#pragma once

#include <vector>

class IUpgradeable;
struct PhysicLevels;

// Gives every upgradeable mechanic of a level the tool level the player has chosen.
class PhysicsChecker {
  public:
    explicit PhysicsChecker(std::vector<IUpgradeable*> upies);

    // Matches each mechanic's name exactly; names without a saved level (and none) are skipped.
    void SetPhysicLevels(const PhysicLevels& physicLevels);

    // The saved level for a mechanic name; nullptr when the name has none.
    static const int* LevelFor(const char* fizikName, const PhysicLevels& physicLevels);

    std::vector<IUpgradeable*> upgradeables;  // stage order
};
