/*
 * Turns text that reads as a number into the way that number prints. Reprint tries a 32-bit whole
 * number first and a decimal second; both parsers trim whitespace and must use up all the rest, so
 * "12a" is not a number. FormatDecimal takes the shortest scientific digits and lays them out in
 * fixed or exponent notation.
 */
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
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." fails.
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

// "E+10", "E-05": a sign and at least two digits.
void AppendExponent(std::string& out, int exponent) {
    out.append(exponent < 0 ? "E-" : "E+");
    int magnitude = std::abs(exponent);
    if (magnitude < 10) out.push_back('0');
    out.append(std::to_string(magnitude));
}

}  // namespace

std::optional<int32_t> NumberText::ParseWhole(std::string_view text) {
    std::string_view s = TrimWhitespace(text);
    // from_chars takes a minus but no plus, so one plus is removed here; a second sign, as in
    // "+-5", is then refused.
    bool plus = !s.empty() && s[0] == '+';
    if (plus) s.remove_prefix(1);
    if (s.empty() || s[0] == '+' || (plus && s[0] == '-')) return std::nullopt;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // 3000000000 does not fit 32 bits and ends here; Reprint then reads it as a decimal and gives
    // "3E+09".
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<float> NumberText::ParseDecimal(std::string_view text) {
    std::string_view s = TrimWhitespace(text);
    // from_chars would also accept words such as "inf" and "nan", which the syntax check keeps as
    // text.
    if (!IsDecimalSyntax(s)) return std::nullopt;
    if (s[0] == '+') s.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::string NumberText::FormatDecimal(float value) {
    // "-0.0" keeps its sign here, whereas Reprint takes "-0" as a whole number and gives "0".
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view sci(buffer, size_t(end - buffer));  // "-1.2345e+07"
    std::string out;
    if (sci[0] == '-') {
        out.push_back('-');
        sci.remove_prefix(1);
    }
    size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits.push_back(c);
    std::string_view exponentText = sci.substr(e + 1);
    if (exponentText[0] == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // 1234.5 has the digits 12345 and exponent 3, so point is 4 and the last branch below splits
    // them as "1234" and "5".
    int point = exponent + 1;  // digits before the decimal point
    int maxDigits = std::max(int(digits.size()), kSinglePrecision);

    // 0.0001 has point -3 and stays fixed; 0.00001 has point -4 and becomes "1E-05".
    if (point > maxDigits || point < -3) {
        out.push_back(digits[0]);
        if (digits.size() > 1) out.append(".").append(digits, 1);
        AppendExponent(out, exponent);
    } else if (point <= 0) {
        out.append("0.").append(size_t(-point), '0').append(digits);
    } else if (size_t(point) >= digits.size()) {
        out.append(digits).append(size_t(point) - digits.size(), '0');
    } else {
        out.append(digits, 0, size_t(point)).append(".").append(digits, size_t(point));
    }
    return out;
}

std::optional<std::string> NumberText::Reprint(std::string_view field) {
    // Whole numbers go first to stay exact: 16777217 read as a float would print as 16777216.
    if (auto whole = ParseWhole(field)) return std::to_string(*whole);
    if (auto decimal = ParseDecimal(field)) return FormatDecimal(*decimal);
    return std::nullopt;
}
