/*
 * Logs a missing singleton once for each pair of type and caller. ReportMissing looks the pair up
 * in a process-wide table and writes the line only when the pair is new; ForgetReported empties
 * that table.
 */
#include "core/SceneSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <set>
#include <typeindex>

#include "platform/Log.h"

namespace {

// Callers that have reported each missing type: the miss path of a per-frame caller stays quiet
// after its first line.
std::map<std::type_index, std::set<std::string, std::less<>>>& Reported() {
    // The transparent comparator lets a string_view be looked up without building a string.
    static std::map<std::type_index, std::set<std::string, std::less<>>> reported;
    return reported;
}

}  // namespace

std::string SceneSingleton::MissingLine(std::string_view type, std::string_view caller) {
    std::string line = "Missing ";
    line += type;
    line += " in the scene, needed by ";
    line += caller;
    return line;
}

std::string SceneSingleton::TypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw type name when demangling fails.
    std::string name = status == 0 && readable ? readable : type.name();
    // The demangled buffer is allocated with malloc and belongs to the caller; freeing null does
    // nothing.
    std::free(readable);
    return name;
}

void SceneSingleton::ForgetReported() {
    Reported().clear();
}

void SceneSingleton::ReportMissing(const std::type_info& type, const char* caller) {
    // Callers passing null share one entry under the empty name.
    std::string_view who = caller ? caller : "";
    auto& callers = Reported()[std::type_index(type)];
    if (callers.find(who) != callers.end()) return;
    callers.emplace(who);
    engine::Log::Error(MissingLine(TypeName(type), who));
}
