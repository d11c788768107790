/*
 * Writes a record as one line of JSON and looks up its parameters. The kind decides which fields
 * appear, and transactions return early with a set of their own. The ordered JSON type keeps keys
 * in the order they are assigned, so moving an assignment changes the line.
 */
#include "platform/AnalyticsRecord.h"

namespace engine {

const char* ToString(AnalyticsRecord::Kind kind) {
    switch (kind) {
        case AnalyticsRecord::Kind::Custom:
            return "custom";
        case AnalyticsRecord::Kind::Transaction:
            return "transaction";
        case AnalyticsRecord::Kind::LevelStarted:
            return "level_started";
        case AnalyticsRecord::Kind::LevelCompleted:
            return "level_completed";
    }
    return "custom";
}

nlohmann::ordered_json AnalyticsRecord::ToJson() const {
    using Json = nlohmann::ordered_json;
    Json line = Json::object();
    line["kind"] = ToString(kind);
    if (kind == Kind::Transaction) {
        line["currency"] = currency;
        line["level"] = level;
        line["amount"] = amount;
        line["balance"] = balance;
        line["source"] = source;
        return line;
    }
    if (kind == Kind::Custom) line["name"] = name;
    line["level"] = level;
    Json list = Json::array();
    for (const auto& p : params) {
        Json value = std::visit([](const auto& v) { return Json(v); }, p.value);
        // A pair is a two-element array, not an object member, so repeated keys and their order
        // survive.
        list.push_back(Json::array({p.key, std::move(value)}));
    }
    line["params"] = std::move(list);
    return line;
}

std::string AnalyticsRecord::ToJsonLine() const {
    // An indent of -1 keeps everything on one line. The replace handler substitutes invalid UTF-8,
    // on which the default one would throw.
    return ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const AnalyticsValue* AnalyticsRecord::Param(const std::string& key) const {
    // The first match wins when a key is repeated, and the pointer leads into params, so changing
    // that list can invalidate it.
    for (const auto& p : params)
        if (p.key == key) return &p.value;
    return nullptr;
}

}  // namespace engine
