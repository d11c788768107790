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
    // Starts the workers now (else the first ForEach does): whatever hands them work from a thread
    // of its own starts them first, so they are stopped after it at exit.
    static void Start();
    // Runs one item of work waiting on the workers; false when none was waiting.
    static bool HelpOnce();
    // Threads baking at most, the caller included.
    static int Threads();
};

}  // namespace content
