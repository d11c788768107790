// The level catalogue's text as the game checks it at start: a bad entry is refused with a
// message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/levels/LevelCatalog.h"
#include "content/levels/StageFields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    try {
        content::LevelCatalog catalog = content::LevelCatalog::Parse(
            std::string(reinterpret_cast<const char*>(bytes), size), "fuzz.json");
        for (const content::LevelEntry& level : catalog.levels()) (void)catalog.Find(level.scene);
        (void)catalog.Missing();
    } catch (const content::CatalogueError&) {
    }
    return 0;
}
