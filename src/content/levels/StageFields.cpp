/*
 * Reads one stage's JSON object field by field, checking type and range, and throws a message that
 * starts with the stage's place in the catalogue. The typed getters go through Find, which notes
 * the key as read before it looks for it. CheckAllRead compares those notes with the keys present,
 * so it has to come after the last read.
 */
#include "content/levels/StageFields.h"

#include <cmath>

namespace content {

// Only a reference to the JSON is kept, so the stage must outlive this reader.
StageFields::StageFields(const nlohmann::json& stage, std::string where)
    : stage_(stage), where_(std::move(where)) {}

// Asking does not count as reading: a field only tested here still fails CheckAllRead.
bool StageFields::Has(const char* key) const {
    return stage_.is_object() && stage_.contains(key);
}

// The key is noted even when absent, which does no harm, as CheckAllRead looks only at keys the
// stage has.
const nlohmann::json* StageFields::Find(const char* key) {
    read_.insert(key);
    if (!Has(key)) return nullptr;
    return &stage_.at(key);
}

const nlohmann::json& StageFields::Need(const char* key) {
    const nlohmann::json* value = Find(key);
    if (!value) Fail(std::string("missing field \"") + key + "\"");
    return *value;
}

std::string StageFields::Text(const char* key) {
    const nlohmann::json& value = Need(key);
    if (!value.is_string()) Fail(key, "must be a text");
    return value.get<std::string>();
}

// The fallback covers an absent field only; one that is present with the wrong type still fails.
std::string StageFields::Text(const char* key, const std::string& fallback) {
    if (Has(key)) return Text(key);
    Accept(key);
    return fallback;
}

float StageFields::Number(const char* key) {
    const nlohmann::json& value = Need(key);
    if (!value.is_number()) Fail(key, "must be a number");
    // No field of a stage is near this large; beyond it a count or a car model turned into an
    // integer would not fit one.
    const double number = value.get<double>();
    // Negating the <= makes a NaN fail as well, where a plain > would let it through. Both limits
    // themselves pass.
    if (!(std::fabs(number) <= kLargestNumber))
        Fail(key, "must be between -" + std::to_string(int(kLargestNumber)) + " and " +
                      std::to_string(int(kLargestNumber)) + ", not " + value.dump());
    return static_cast<float>(number);
}

float StageFields::Number(const char* key, float fallback) {
    if (Has(key)) return Number(key);
    Accept(key);
    return fallback;
}

bool StageFields::Flag(const char* key, bool fallback) {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_boolean()) Fail(key, "must be true or false");
    return value->get<bool>();
}

engine::Vector3 StageFields::Vector(const char* key) {
    const nlohmann::json& value = Need(key);
    // The size is tested before the elements, since indexing a const array past its end is
    // undefined.
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number())
        Fail(key, "must be three numbers [x, y, z]");
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

engine::Color StageFields::Colour(const char* key, const engine::Color& fallback) {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_array() || value->size() != 3) Fail(key, "must be three numbers [r, g, b] from 0 to 1");
    // Alpha stays 1; the catalogue gives only the three colour channels.
    engine::Color c{0, 0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        if (!(*value)[i].is_number()) Fail(key, "must be three numbers [r, g, b] from 0 to 1");
        c[i] = (*value)[i].get<float>();
        if (c[i] < 0 || c[i] > 1) Fail(key, "must be three numbers [r, g, b] from 0 to 1");
    }
    return c;
}

std::vector<std::string> StageFields::Names(const char* key) {
    const nlohmann::json* value = Find(key);
    if (!value) return {};
    if (value->is_string()) return {value->get<std::string>()};
    // An absent field gives an empty list, but a written [] is an error. Order and duplicates are
    // kept.
    if (!value->is_array() || value->empty()) Fail(key, "must be a name or a list of names");
    std::vector<std::string> names;
    for (const nlohmann::json& item : *value) {
        if (!item.is_string()) Fail(key, "must be a name or a list of names");
        names.push_back(item.get<std::string>());
    }
    return names;
}

// With "mechanic" and "fill" read and a misspelt "fil" present, "fil" is reported. A stage that is
// no object has no keys and passes.
void StageFields::CheckAllRead() const {
    if (!stage_.is_object()) return;
    for (auto it = stage_.begin(); it != stage_.end(); ++it)
        if (!read_.count(it.key())) Fail("unknown field \"" + it.key() + "\"");
}

void StageFields::Fail(const std::string& message) const {
    throw CatalogueError(where_ + ": " + message);
}

void StageFields::Fail(const char* key, const std::string& message) const {
    Fail(std::string("field \"") + key + "\" " + message);
}

}  // namespace content
