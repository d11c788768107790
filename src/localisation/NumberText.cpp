#include "localisation/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::string_view kWhitespace = " \t\n\v\f\r";
constexpr int kSinglePrecision = 9;

std::string_view TrimWhitespace(std::string_view text) {
    size_t first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(kWhitespace);
    return text.substr(first, last - first + 1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// [sign] digits [. digits] [e [sign] digits], at least one digit before the exponent.
bool IsDecimalSyntax(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == s.size();
}

std::string Exponent(int exponent) {
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2) digits.insert(0, "0");
    return std::string(exponent < 0 ? "E-" : "E+") + digits;
}

}  // namespace

std::optional<int32_t> NumberText::ParseWhole(std::string_view text) {
    std::string_view s = TrimWhitespace(text);
    bool plus = !s.empty() && s[0] == '+';
    if (plus) s.remove_prefix(1);
    if (s.empty() || s[0] == '+' || (plus && s[0] == '-')) return std::nullopt;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<float> NumberText::ParseDecimal(std::string_view text) {
    std::string_view s = TrimWhitespace(text);
    if (!IsDecimalSyntax(s)) return std::nullopt;
    if (s[0] == '+') s.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::string NumberText::FormatDecimal(float value) {
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view sci(buffer, size_t(end - buffer));  // "-1.2345e+07"
    bool negative = sci[0] == '-';
    if (negative) sci.remove_prefix(1);
    size_t e = sci.find('e');
    std::string digits(sci.substr(0, e));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    int point = exponent + 1;  // digits before the decimal point
    int maxDigits = std::max(int(digits.size()), kSinglePrecision);

    std::string out = negative ? "-" : "";
    if (point > maxDigits || point < -3) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        return out + Exponent(exponent);
    }
    if (point <= 0) return out + "0." + std::string(size_t(-point), '0') + digits;
    if (size_t(point) >= digits.size()) return out + digits + std::string(size_t(point) - digits.size(), '0');
    return out + digits.substr(0, size_t(point)) + "." + digits.substr(size_t(point));
}

std::optional<std::string> NumberText::Reprint(std::string_view field) {
    if (auto whole = ParseWhole(field)) return std::to_string(*whole);
    if (auto decimal = ParseDecimal(field)) return FormatDecimal(*decimal);
    return std::nullopt;
}
