#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A parameter value: text, 32-bit integer or real. Construction is exact on purpose: an unsigned
// or 64-bit argument does not compile, so a caller says which of the three it sends
// (static_cast<double>(money) for a "real" parameter).
using AnalyticsValue = std::variant<std::string, int32_t, double>;

struct AnalyticsParam {
    std::string key;
    AnalyticsValue value;

    bool operator==(const AnalyticsParam&) const = default;
};

// Ordered: the order of the calls is the order of the telemetry line.
using AnalyticsParams = std::vector<AnalyticsParam>;

// One analytics record, in the form of a telemetry line (design.md, command line):
//   {"kind":"custom","name":…,"level":…,"params":[[key,value],…]}
//   {"kind":"transaction","currency":"money","level":…,"amount":…,"balance":…,"source":…}
//   {"kind":"level_started"|"level_completed","level":…,"params":[[key,value],…]}
// Texts are JSON strings, integers JSON integers, reals JSON numbers with a fraction or exponent
// (5.0 is written "5.0"), so the three stay apart when read back.
struct AnalyticsRecord {
    enum class Kind { Custom, Transaction, LevelStarted, LevelCompleted };

    Kind kind = Kind::Custom;
    std::string name;  // custom events
    int32_t level = 0;
    AnalyticsParams params;  // custom events and level records
    std::string currency;    // transactions
    int64_t amount = 0;
    int64_t balance = 0;
    std::string source;

    nlohmann::ordered_json ToJson() const;
    // The line without its newline.
    std::string ToJsonLine() const;
    const AnalyticsValue* Param(const std::string& key) const;

    bool operator==(const AnalyticsRecord&) const = default;
};

const char* ToString(AnalyticsRecord::Kind kind);

}  // namespace engine
