/*
 * Turns an amount into short money text. Convert scales the value by a power of a thousand, picks
 * decimals and suffix by that power, and finally swaps the decimal point for the separator in
 * force. A separator that was set wins over the device's, which is read once from the
 * environment's locale.
 */
#include "core/ValueConverter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <locale>
#include <optional>

namespace {

std::optional<char>& PinnedSeparator() {
    static std::optional<char> separator;
    return separator;
}

char DeviceSeparator() {
    static const char separator = [] {
        try {
            return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
        } catch (const std::exception&) {
            return '.';  // an unknown locale in the environment
        }
    }();
    return separator;
}

}  // namespace

void ValueConverter::SetDecimalSeparator(char separator) {
    PinnedSeparator() = separator;
}

char ValueConverter::DecimalSeparator() {
    // The argument of value_or is evaluated even when a separator is pinned, so the device's
    // locale is read either way.
    return PinnedSeparator().value_or(DeviceSeparator());
}

uint64_t ValueConverter::GetNumberOfDigits(uint64_t value) {
    uint64_t digits = 0;
    for (; value > 0; value /= 10) ++digits;
    return digits;
}

std::string ValueConverter::Convert(uint64_t value) {
    uint64_t n = GetNumberOfDigits(value);
    // Integer division rounds down to a multiple of three: 1234567 has 7 digits, so p is 6, x is
    // about 1.2346 and the text is "1.23M". The test for n <= 3 also keeps n - 1 from wrapping
    // when value is 0.
    int p = n <= 3 ? 0 : static_cast<int>((n - 1) / 3 * 3);
    float x = static_cast<float>(value) / static_cast<float>(std::pow(10.0, p));
    switch (p) {
        case 3:
            return WithSeparator(Fixed(x, 3));
        case 6:
            return WithSeparator(Fixed(x, 2)) + "M";
        case 9:
            return WithSeparator(Fixed(x, 2)) + "B";
        case 12:
            return WithSeparator(Fixed(x, 2)) + "T";
        // Past trillions the same form goes on, so a balance that large still reads as one.
        case 15:
            return WithSeparator(Fixed(x, 2)) + "Qa";
        // The last case needed: a uint64_t has at most 20 digits, which gives p = 18.
        case 18:
            return WithSeparator(Fixed(x, 2)) + "Qi";
        default:
            // Reached with p = 0, so amounts below 1000 print whole, as "850" or "0".
            return WithSeparator(Shortest(x));
    }
}

// printf rounds the exact binary value, so a true half (1.125) goes to the even digit.
std::string ValueConverter::Fixed(float x, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(x));
    return buffer;
}

std::string ValueConverter::Shortest(float x) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
    // to_chars writes no terminating zero, so the end comes from result.ptr.
    return std::string(buffer, result.ptr);
}

std::string ValueConverter::WithSeparator(std::string text) {
    char separator = DecimalSeparator();
    if (separator != '.')
        for (char& c : text)
            if (c == '.') c = separator;
    return text;
}
