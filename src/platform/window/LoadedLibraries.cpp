#include "platform/window/LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

namespace engine {

LoadedLibraries LoadedLibraries::Now() {
    LoadedLibraries loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
            return 0;
        },
        &loaded.paths_);
    return loaded;
}

void LoadedLibraries::KeepLoadedSince(const LoadedLibraries& before) {
    const LoadedLibraries now = Now();
    for (const std::string& path : now.paths()) {
        if (before.paths().contains(path)) continue;
        // RTLD_NOLOAD loads nothing: it only adds the flag to the library already there. The
        // handle's reference is kept on purpose.
        (void)dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace engine
