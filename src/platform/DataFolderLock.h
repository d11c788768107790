#pragma once

#include <string>

namespace engine {

// One game process per data folder: two would each save their own record over the other's. The
// lock is an flock on a file in the folder, held until Release or the end of the process, so a
// crashed game never leaves it behind.
class DataFolderLock {
  public:
    // False, with a one-line reason, when another process holds the folder or the lock file
    // cannot be made. A read-only folder without a lock file needs none: nothing can save there.
    static bool Acquire(const std::string& folder, std::string* error);
    static void Release();

    static constexpr const char* kFileName = "scrapyard.lock";
};

}  // namespace engine
