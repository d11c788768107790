#include "platform/PlayerPrefs.h"

#include <memory>

namespace engine {
namespace {

std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

}  // namespace

PrefsOpenReport PlayerPrefs::Open(const std::string& path) {
    PrefsOpenReport report;
    Current().reset();  // close the old connection before a new one opens the same file
    Current() = PrefsStore::Open(path, &report);
    return report;
}

void PlayerPrefs::OpenInMemory() {
    Current() = PrefsStore::OpenInMemory();
}

void PlayerPrefs::Close() {
    Current().reset();
}

PrefsStore& PlayerPrefs::Store() {
    auto& store = Current();
    if (!store) store = PrefsStore::OpenInMemory();
    return *store;
}

}  // namespace engine
