#pragma once

// The upgradeable tools. The values follow the level fields of PhysicLevels and index
// GameData::physicsPrice and the tool shop's cards.
enum class PhysicsType : int {
    grind = 0,
    paint = 1,
    hammer = 2,
    screw = 3,
    laser = 4,
    scrape = 5,
    foamWash = 6,
    lever = 7
};
