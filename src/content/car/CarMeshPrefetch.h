#pragma once

#include <optional>

#include "content/car/CarKit.h"
#include "content/car/CarMeshMaker.h"
#include "content/car/CarModel.h"

namespace content {

// Cars' meshes made ahead on a thread of their own while the game goes on, for a build that is
// known to come soon (the next scene's cars). Only the main thread calls these; a car asked for
// and never built is dropped once newer ones are asked for.
class CarMeshPrefetch {
  public:
    // Cars asked for and not built yet, at most.
    static constexpr size_t kMostWaiting = 8;

    // Starts making the car's meshes unless it was built before or is on its way already.
    static void Soon(const CarModel& model, const CarBuildOptions& options);
    // The car's meshes made ahead (waiting for them while they are being made), in this thread's
    // heap; nothing when they were not asked for or not started yet: the caller makes them.
    static std::optional<CarMeshSet> Take(const CarModel& model, const CarBuildOptions& options);
};

}  // namespace content
