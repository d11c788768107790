/*
 * Writes one JSON object per line to a file held in function-local static state. While the file is
 * open, a sink registered with Log also turns log lines into trace events. The first failed write
 * is remembered and stops further output until the next successful Open.
 */
#include "platform/Trace.h"

#include <cerrno>
#include <cstring>

#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {
namespace {

struct TraceState {
    std::FILE* file = nullptr;
    // 0 means that no sink is registered.
    int logSink = 0;
    std::string path;
    std::string writeError;
};

TraceState& State() {
    static TraceState state;
    return state;
}

}  // namespace

bool Trace::Open(const std::string& path, std::string* error) {
    // The earlier file and sink go first, even if the new file then cannot be opened.
    Close();
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        if (error) *error = "cannot write the trace file " + path;
        return false;
    }
    State().file = f;
    State().path = path;
    State().writeError.clear();
    State().logSink = Log::AddSink([](const LogLine& line) {
        Write("log", {{"level", ToString(line.level)}, {"text", line.text}});
    });
    return true;
}

// May be called when nothing is open. writeError is kept, so a failure can still be read after
// closing.
void Trace::Close() {
    auto& s = State();
    if (s.logSink) Log::RemoveSink(s.logSink);
    s.logSink = 0;
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

bool Trace::IsOpen() {
    return State().file != nullptr;
}

const std::string& Trace::WriteError() {
    return State().writeError;
}

void Trace::Write(const std::string& event, const nlohmann::ordered_json& fields) {
    auto& s = State();
    if (!s.file || !s.writeError.empty()) return;
    nlohmann::ordered_json line;
    line["frame"] = Time::frameCount();
    line["time"] = Time::unscaledTime();
    line["event"] = event;
    // The default argument is a null value, not an object, and adds nothing.
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    // Invalid UTF-8 is replaced instead of making dump throw. Newlines inside strings are escaped,
    // so an event stays on one line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    if (std::fwrite(text.data(), 1, text.size(), s.file) != text.size() || std::fflush(s.file) != 0)
        s.writeError = "cannot write the trace file " + s.path + ": " + std::strerror(errno);
}

}  // namespace engine
