#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// JSON-lines record of what happened during a run (scene loads, ad requests and results, log
// lines). Each line carries "frame", "time" (unscaled seconds) and "event"; the caller adds the rest.
class Trace {
  public:
    static bool Open(const std::string& path, std::string* error);
    static void Close();
    static bool IsOpen();
    // Why a line could not be written (a full disk, a closed pipe); empty while every line went out.
    // After a failure nothing more is written.
    static const std::string& WriteError();

    // fields: an object whose keys follow "frame", "time" and "event" in the line.
    static void Write(const std::string& event, const nlohmann::ordered_json& fields = {});
};

}  // namespace engine
