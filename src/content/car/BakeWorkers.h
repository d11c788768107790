#pragma once

#include <cstddef>
#include <functional>

namespace content {

// The threads that bake car textures, started once and kept: a level's cars bake dozens of
// textures in bands, and a thread per band cost more than some bands. The thread asking helps with
// the work (its own first), so work handed out from inside a worker never waits on itself.
class BakeWorkers {
  public:
    // Runs work(0) … work(count - 1) on the workers and the calling thread; returns when all ran.
    static void ForEach(size_t count, const std::function<void(size_t)>& work);
    // Threads baking at most, the caller included.
    static int Threads();
};

}  // namespace content
