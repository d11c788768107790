#pragma once

#include <string>
#include <string_view>

// The device's system language as the platform names it ("German", "ChineseSimplified",
// "Ukrainian", "Unknown"). Taken from the locale unless set (--language NAME). Main thread only.
class DeviceLanguage {
  public:
    static constexpr const char* kUnknown = "Unknown";

    static const std::string& Name();
    static void Set(std::string name);
    // Forget a set name: the locale decides again.
    static void Reset();

    // "de_DE.UTF-8" → "German", "zh_TW" → "ChineseTraditional", "C" → "Unknown".
    static std::string FromLocale(std::string_view locale);
    // The messages locale by the POSIX order: LC_ALL, then LC_MESSAGES, then LANG.
    static std::string FromEnvironment();
};
