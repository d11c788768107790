// A stored save record as the game loads it at start: through the preferences and the record's
// own load checks, then written back and read again as the next start would.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    engine::PlayerPrefs::OpenInMemory();
    engine::PlayerPrefs::SetString(PrefKeys::data, std::string(reinterpret_cast<const char*>(bytes), size));
    GameData data;
    DataManager::Load(data);
    DataManager::Save(data);
    GameData again;
    DataManager::Load(again);
    engine::Log::Clear();
    return 0;
}
