#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's log. Lines are kept in memory (tests and the trace read them) and echoed to stderr
// at or above the echo level.
class Log {
  public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static const std::vector<LogLine>& Lines();
    static bool Contains(std::string_view text);
    static int Count(std::string_view text);
    static void Clear();

    static void SetEchoLevel(LogLevel level);
    static void SetEcho(bool on);
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

const char* ToString(LogLevel level);

}  // namespace engine
