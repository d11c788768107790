#pragma once

#include <string>
#include <string_view>

#include "platform/PrefsStore.h"

namespace engine {

// The game's stored preferences, reached statically the way game code uses them
// ("an integer read of a missing key gives 0"). Backed by one PrefsStore: the file opened with Open
// (the front-ends open <data folder>/prefs.sqlite at start-up), or, until then, an in-memory store,
// so code and tests that never open a file still work. Every change is durable on return; Save()
// exists for callers written against an engine that batches writes and does nothing here.
class PlayerPrefs {
  public:
    static constexpr const char* kFileName = "prefs.sqlite";

    // Replaces the current store. A damaged file is reported (one line, also logged as an error),
    // kept aside, and an empty store is used; see PrefsOpenReport.
    static PrefsOpenReport Open(const std::string& path);
    static void OpenInMemory();
    // Drops the current store; the next use starts a fresh in-memory one.
    static void Close();

    static PrefsStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() {}
};

}  // namespace engine
