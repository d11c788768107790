#pragma once

#include "mechanics/PhysicLevelData.h"

// The screwdriver level changes only its model.
struct ScrewLevelData : PhysicLevelData {};
