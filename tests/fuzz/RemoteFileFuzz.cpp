// A --remote-file's text as a run reads it, then the remote values the services are given.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ServiceOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    engine::RemoteValues values;
    std::string error;
    (void)engine::ParseRemoteJson(std::string_view(reinterpret_cast<const char*>(bytes), size), &values,
                                  &error);
    return 0;
}
