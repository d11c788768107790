/*
 * Hands saved tool levels to a list of mechanics by name. The constructor stores the pointers
 * without owning them; SetPhysicLevels asks each mechanic for its name, finds the matching field
 * through LevelFor and passes the value on.
 */
#include "core/stage/PhysicsChecker.h"

#include <string_view>
#include <utility>

#include "core/PhysicLevels.h"
#include "core/stage/IUpgradeable.h"

PhysicsChecker::PhysicsChecker(std::vector<IUpgradeable*> upies) : upgradeables(std::move(upies)) {}

void PhysicsChecker::SetPhysicLevels(const PhysicLevels& physicLevels) {
    for (IUpgradeable* upgradeable : upgradeables) {
        if (!upgradeable) continue;
        if (const int* level = LevelFor(upgradeable->fizikName(), physicLevels))
            upgradeable->SetLevel(*level);
    }
}

// The result points into physicLevels, so it is valid only while that record lives. A pointer also
// keeps a saved level of 0 apart from no level.
const int* PhysicsChecker::LevelFor(const char* fizikName, const PhysicLevels& physicLevels) {
    if (!fizikName) return nullptr;
    std::string_view name(fizikName);
    if (name == "grind") return &physicLevels.grindLevel;
    if (name == "paint") return &physicLevels.paintLevel;
    if (name == "hammer") return &physicLevels.hammerLevel;
    if (name == "screw") return &physicLevels.screwLevel;
    if (name == "laser") return &physicLevels.laserLevel;
    if (name == "scrape") return &physicLevels.scrapeLevel;
    // Foam and wash are sold as one tool.
    if (name == "foam" || name == "wash") return &physicLevels.foamAndWashLevel;
    if (name == "lever") return &physicLevels.leverLevel;
    return nullptr;
}
