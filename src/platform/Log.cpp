/*
 * Keeps one process-wide log, reached by every Log call through State(). A write stores the line
 * first, then echoes it to stderr if its level passes, then hands it to the sinks. Nothing here
 * locks, so callers must not use the log from several threads at once.
 */
#include "platform/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::vector<LogLine> lines;
    std::map<int, Log::Sink> sinks;
    int nextSinkId = 1;
    LogLevel echoLevel = LogLevel::Warning;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

// Long headless runs log a lot; keep memory bounded but keep the recent past for tests.
constexpr size_t kMaxKeptLines = 100000;

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    // At 100000 lines the oldest 50000 go in one erase, so the cost of shifting the rest comes
    // once per 50000 writes.
    if (s.lines.size() >= kMaxKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKeptLines / 2);
    s.lines.push_back({level, std::string(text)});
    const LogLine& line = s.lines.back();
    if (s.echo && level >= s.echoLevel) std::fprintf(stderr, "[%s] %s\n", ToString(level), line.text.c_str());
    if (!s.sinks.empty()) {
        // Sinks and line are both copied, so a sink may add or remove sinks, or write to the log
        // itself, without upsetting this loop.
        auto sinks = s.sinks;
        LogLine copy = line;
        for (auto& [id, sink] : sinks) sink(copy);
    }
}

const std::vector<LogLine>& Log::Lines() {
    return State().lines;
}

bool Log::Contains(std::string_view text) {
    return Count(text) > 0;
}

// Matches the whole text, not a part of it; lines already dropped or cleared no longer count.
int Log::Count(std::string_view text) {
    int n = 0;
    for (const auto& l : State().lines)
        if (l.text == text) ++n;
    return n;
}

void Log::Clear() {
    State().lines.clear();
}
void Log::SetEchoLevel(LogLevel level) {
    State().echoLevel = level;
}
void Log::SetEcho(bool on) {
    State().echo = on;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    int id = s.nextSinkId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}

}  // namespace engine
