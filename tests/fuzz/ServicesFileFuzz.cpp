// The services file's text as the game reads it at start.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ServiceSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    engine::ServiceSettings settings;
    std::string error;
    if (!engine::ServiceSettings::Parse(std::string_view(reinterpret_cast<const char*>(bytes), size),
                                        &settings, &error))
        return 0;
    for (int level : {0, 10, 20, 30, 40, 50, 55}) (void)settings.LevelMilestoneToken(level);
    return 0;
}
