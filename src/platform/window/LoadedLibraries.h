#pragma once

#include <set>
#include <string>

namespace engine {

// The shared libraries mapped into the process, to keep the ones a step loaded from being
// unloaded again.
class LoadedLibraries {
  public:
    static LoadedLibraries Now();

    // Marks every library loaded since `before` as never to be unloaded. The GL driver keeps
    // allocations in its own statics: unloaded when the window closes, those turn into leaks the
    // leak checker reports at exit without a library to name (and can trip over). Mapped until the
    // process ends, as the system would free them anyway, they are neither.
    static void KeepLoadedSince(const LoadedLibraries& before);

    const std::set<std::string>& paths() const { return paths_; }

  private:
    std::set<std::string> paths_;
};

}  // namespace engine
