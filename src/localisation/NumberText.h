#pragma once

#include <optional>
#include <string>
#include <string_view>

// Language-file fields that read as numbers are re-printed the way the number prints: a whole
// number (32-bit, surrounding whitespace and a sign allowed) in plain digits, else a decimal
// number (a point, an exponent) in its shortest single-precision form.
class NumberText {
  public:
    // The re-printed number, or nothing when the field is not a number.
    static std::optional<std::string> Reprint(std::string_view field);

    static std::optional<int32_t> ParseWhole(std::string_view text);
    static std::optional<float> ParseDecimal(std::string_view text);
    // Shortest round-trip digits; fixed notation for 1e-4 <= |x| < 1e9 (or up to the digits
    // shown), else "1.5E+10" / "1E-05".
    static std::string FormatDecimal(float value);
};
