#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/MathTypes.h"

namespace content {

// A fault in the level catalogue; the message names the level, the stage and the field.
class CatalogueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Typed reading of one stage's fields. Every read is remembered, so that a field nobody read (a
// misspelt one) is an error too. Reads throw CatalogueError.
class StageFields {
  public:
    // `where` prefixes every message: "\"Level 3\", stage 2 (paint)".
    StageFields(const nlohmann::json& stage, std::string where);

    bool Has(const char* key) const;
    std::string Text(const char* key);
    std::string Text(const char* key, const std::string& fallback);
    static constexpr double kLargestNumber = 1e6;
    // A number within ±kLargestNumber.
    float Number(const char* key);
    float Number(const char* key, float fallback);
    bool Flag(const char* key, bool fallback);
    engine::Vector3 Vector(const char* key);
    engine::Color Colour(const char* key, const engine::Color& fallback);
    // A name or a list of names; empty when the field is absent.
    std::vector<std::string> Names(const char* key);

    // Marks a field as read by someone else (the fields every stage has).
    void Accept(const char* key) { read_.insert(key); }
    // Fails on the first field that was never read.
    void CheckAllRead() const;
    [[noreturn]] void Fail(const std::string& message) const;
    [[noreturn]] void Fail(const char* key, const std::string& message) const;

  private:
    const nlohmann::json* Find(const char* key);
    const nlohmann::json& Need(const char* key);

    const nlohmann::json& stage_;
    std::string where_;
    std::set<std::string> read_;
};

}  // namespace content
