/*
 * Reads JSON with a cursor that moves over the caller's text, and writes JSON by appending to a
 * string. The reader's methods share p_, the next unread byte, and failed_, which SyntaxError sets
 * and which makes later reads fail too. A caller looks at Peek, calls the matching Read method,
 * and uses TryConsume or Expect for the punctuation between values. Real numbers are written in
 * two steps: WriteReal gets the shortest digits and a decimal exponent, and FormatShortest lays
 * them out. Utf8SequenceLength serves both directions, so the reader and the writer agree on which
 * bytes are valid UTF-8.
 */
#include "platform/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the valid UTF-8 sequence at s (1 to 4), or 0 when it is not valid (overlong forms,
// surrogates and code points above U+10FFFF are not).
size_t Utf8SequenceLength(const unsigned char* s, const unsigned char* end) {
    // Reads s[0] without a bounds check, so s must be below end. The later bytes are checked
    // against end by cont, so a sequence cut off by the end of the text gives 0.
    unsigned char c = s[0];
    if (c < 0x80) return 1;
    auto cont = [&](size_t i, unsigned char lo, unsigned char hi) {
        return s + i < end && s[i] >= lo && s[i] <= hi;
    };
    // 0x80 to 0xBF are continuation bytes and cannot start a sequence; 0xC0 and 0xC1 could only
    // start overlong forms of ASCII.
    if (c < 0xC2) return 0;
    if (c < 0xE0) return cont(1, 0x80, 0xBF) ? 2 : 0;
    if (c < 0xF0) {
        // The second byte carries the special limits. After E0 anything below A0 would be
        // overlong, and after ED anything above 9F would be a surrogate: U+D800 would be ED A0 80.
        unsigned char lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        return cont(1, lo, hi) && cont(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (c < 0xF5) {
        // F0 90 80 80 is U+10000, the first code point that needs four bytes, and F4 8F BF BF is
        // U+10FFFF, the last one there is.
        unsigned char lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        return cont(1, lo, hi) && cont(2, 0x80, 0xBF) && cont(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Encodes without checking cp, so the caller must have ruled out lone surrogates, as ReadString
// does. U+20AC takes the three-byte branch: 0x20AC >> 12 is 2, giving E2, then 82 and AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// nlohmann's number layout (detail::dtoa_impl::format_buffer with min_exp -4, max_exp 15) applied
// to the shortest digits: value = digits × 10^(point - digitCount).
void FormatShortest(std::string& out, const char* digits, int count, int point) {
    constexpr int kMinExp = -4, kMaxExp = 15;
    // A whole number: "12" with point 4 becomes "1200.0". The ".0" matters because ReadNumber
    // would otherwise read the text back as an integer and not as a Real. The limit is on point,
    // so 1e14 (point 15) is written in full and 1e15 (point 16) becomes "1e+15".
    if (count <= point && point <= kMaxExp) {
        out.append(digits, count);
        out.append(static_cast<size_t>(point - count), '0');
        out += ".0";
    } else if (0 < point && point <= kMaxExp) {
        // The decimal point falls inside the digits: "8505" with point 3 becomes "850.5".
        out.append(digits, point);
        out += '.';
        out.append(digits + point, count - point);
    } else if (kMinExp < point && point <= 0) {
        // A small fraction: "5" with point -2 becomes "0.005". The lower bound is exclusive, so
        // 0.00015 (point -3) still lands here, while 0.000015 (point -4) becomes "1.5e-05".
        out += "0.";
        out.append(static_cast<size_t>(-point), '0');
        out.append(digits, count);
    } else {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits + 1, count - 1);
        }
        out += 'e';
        // In exponent form one digit stands before the decimal point, so the exponent is one less
        // than point. It is padded to at least two digits, and three are written as they are, as
        // in "5e-324".
        int e = point - 1;
        out += e < 0 ? '-' : '+';
        e = std::abs(e);
        char buffer[8];
        auto r = std::to_chars(buffer, buffer + sizeof buffer, e);
        if (e < 10) out += '0';
        out.append(buffer, r.ptr);
    }
}

// Shortest round-trip digits of a finite, non-zero, positive value, then nlohmann's layout.
template <class F>
void WriteReal(std::string& out, F value) {
    // JSON has no spelling for NaN or infinity, and the steps below expect ordinary digits, so
    // these values must leave here.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // signbit also catches negative zero, which a test for value < 0 would miss, so -0.0 is
    // written as "-0.0".
    if (std::signbit(value)) {
        out += '-';
        value = -value;
    }
    if (value == 0) {
        out += "0.0";
        return;
    }
    char buffer[64];
    // Without a precision argument, to_chars gives the fewest digits that read back to the same
    // value of type F. 850.5 gives "8.505e+02", from which the code below takes the digits "8505"
    // and the exponent 2, so point is 3.
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    // "d.ddde±XX" or "de±XX"
    char digits[32];
    int count = 0;
    const char* p = buffer;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    int exponent = 0;
    // from_chars accepts a leading '-' but not a '+', so a plus sign has to be stepped over.
    std::from_chars(p + 1 + (p[1] == '+'), r.ptr, exponent);
    FormatShortest(out, digits, count, exponent + 1);
}

}  // namespace

void JsonText::Reader::SkipWhitespace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
}

// Returns false in every case, so callers can write "return SyntaxError(...)". The first error
// wins: later calls leave error_ alone, and the root cause is not overwritten while the failure
// passes up. The position is worked out from begin_ to p_ only now, which keeps normal reading
// free of line counting. Columns count bytes, so a two-byte character advances the column by two.
bool JsonText::Reader::SyntaxError(const std::string& what) {
    if (failed_) return false;
    failed_ = true;
    int line = 1, column = 1;
    for (const char* c = begin_; c < p_ && c < end_; ++c) {
        if (*c == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    error_ = "at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
    return false;
}

// Decides by one character, so True means only that a 't' comes next; ReadLiteral checks the whole
// word. The whitespace before the value is consumed. Any result other than End or Invalid
// guarantees that p_ is below end_ and on the value's first byte, which lets callers step over it
// without a check.
JsonText::Token JsonText::Reader::Peek() {
    if (failed_) return Token::Invalid;
    SkipWhitespace();
    if (p_ == end_) return Token::End;
    switch (*p_) {
        case '{':
            return Token::Object;
        case '[':
            return Token::Array;
        case '"':
            return Token::String;
        case 't':
            return Token::True;
        case 'f':
            return Token::False;
        case 'n':
            return Token::Null;
        default:
            return *p_ == '-' || IsDigit(*p_) ? Token::Number : Token::Invalid;
    }
}

// A mismatch is not an error, so this can be used to test for optional punctuation. Whitespace is
// consumed even when the answer is false.
bool JsonText::Reader::TryConsume(char c) {
    if (failed_) return false;
    SkipWhitespace();
    if (p_ < end_ && *p_ == c) {
        ++p_;
        return true;
    }
    return false;
}

bool JsonText::Reader::Expect(char c, const char* what) {
    if (TryConsume(c)) return true;
    // TryConsume has already skipped whitespace, so p_ == end_ really means that nothing is left.
    // If the reader had failed earlier, SyntaxError keeps the first message.
    return SyntaxError(p_ == end_ ? std::string("unexpected end of input; expected ") + what
                                  : std::string("expected ") + what);
}

// The Read methods stop right after their value, so text that follows a complete document goes
// unnoticed unless the caller asks here. After a failure the answer is false, even with p_ at the
// end.
bool JsonText::Reader::AtEnd() {
    if (failed_) return false;
    SkipWhitespace();
    return p_ == end_;
}

bool JsonText::Reader::ReadString(std::string& out) {
    out.clear();
    if (Peek() != Token::String) return SyntaxError("expected a string");
    ++p_;
    for (;;) {
        // Plain ASCII is copied in one run up to the first byte that needs attention: a quote, a
        // backslash, a control character, a non-ASCII byte or the end.
        const char* run = p_;
        while (p_ < end_ && static_cast<unsigned char>(*p_) >= 0x20 && *p_ != '"' && *p_ != '\\' &&
               static_cast<unsigned char>(*p_) < 0x80)
            ++p_;
        out.append(run, p_);
        if (p_ == end_) return SyntaxError("unexpected end of input inside a string");
        unsigned char c = static_cast<unsigned char>(*p_);
        if (c == '"') {
            ++p_;
            return true;
        }
        if (c < 0x20) return SyntaxError("control character inside a string (it must be escaped)");
        if (c >= 0x80) {
            size_t n = Utf8SequenceLength(reinterpret_cast<const unsigned char*>(p_),
                                          reinterpret_cast<const unsigned char*>(end_));
            if (n == 0) return SyntaxError("invalid UTF-8 inside a string");
            out.append(p_, n);
            p_ += n;
            continue;
        }
        // a backslash
        if (++p_ == end_) return SyntaxError("unexpected end of input inside a string");
        char e = *p_++;
        switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                // Moves p_ past the four digits only when they are all valid; otherwise the error
                // position stays at the start of the digits.
                auto hex4 = [&](uint32_t* unit) {
                    if (end_ - p_ < 4) return false;
                    uint32_t v = 0;
                    for (int i = 0; i < 4; ++i) {
                        int h = HexValue(p_[i]);
                        if (h < 0) return false;
                        v = v * 16 + static_cast<uint32_t>(h);
                    }
                    p_ += 4;
                    *unit = v;
                    return true;
                };
                uint32_t unit = 0;
                if (!hex4(&unit)) return SyntaxError("\\u must be followed by four hexadecimal digits");
                if (unit >= 0xDC00 && unit <= 0xDFFF)
                    return SyntaxError("a lone low surrogate in \\u escapes");
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    uint32_t low = 0;
                    if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
                        return SyntaxError("a high surrogate must be followed by a low surrogate");
                    p_ += 2;
                    if (!hex4(&low) || low < 0xDC00 || low > 0xDFFF)
                        return SyntaxError("a high surrogate must be followed by a low surrogate");
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(out, unit);
                break;
            }
            default:
                return SyntaxError("invalid escape in a string");
        }
    }
}

// Finds where the number ends by the JSON grammar and leaves p_ alone, so DescribeNext can use it
// without consuming. "1." and "-" fail. "01" ends after the "0", and the "1" is left for the next
// call to reject. *numberEnd is set only on success.
bool JsonText::Reader::ScanNumber(const char** numberEnd) {
    const char* p = p_;
    if (p < end_ && *p == '-') ++p;
    if (p == end_) return false;
    if (*p == '0') {
        ++p;
    } else if (IsDigit(*p)) {
        while (p < end_ && IsDigit(*p)) ++p;
    } else {
        return false;
    }
    if (p < end_ && *p == '.') {
        ++p;
        if (p == end_ || !IsDigit(*p)) return false;
        while (p < end_ && IsDigit(*p)) ++p;
    }
    if (p < end_ && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end_ && (*p == '+' || *p == '-')) ++p;
        if (p == end_ || !IsDigit(*p)) return false;
        while (p < end_ && IsDigit(*p)) ++p;
    }
    *numberEnd = p;
    return true;
}

bool JsonText::Reader::ReadNumber(Number& out) {
    if (Peek() != Token::Number) return SyntaxError("expected a number");
    const char* end = nullptr;
    if (!ScanNumber(&end)) return SyntaxError("invalid number");
    const char* start = p_;
    // A view into the input, not a copy, so it is valid only while the text given to the Reader
    // lives.
    lastNumber_ = std::string_view(start, static_cast<size_t>(end - start));
    bool real = false;
    for (const char* c = start; c < end; ++c)
        if (*c == '.' || *c == 'e' || *c == 'E') real = true;
    // An integer is tried as 64 bits first. Only the member of out that matches kind is set. "-0"
    // has neither fraction nor exponent, so it comes out as Signed with i equal to 0.
    if (!real) {
        if (*start == '-') {
            auto r = std::from_chars(start, end, out.i);
            if (r.ec == std::errc()) {
                out.kind = Number::Kind::Signed;
                p_ = end;
                return true;
            }
        } else {
            auto r = std::from_chars(start, end, out.u);
            if (r.ec == std::errc()) {
                out.kind = Number::Kind::Unsigned;
                p_ = end;
                return true;
            }
        }
        // Too large for 64 bits: a real, as nlohmann-json reads it.
    }
    // 18446744073709551616 is one more than uint64_t holds, so it arrives here and becomes a
    // double, rounded if need be.
    auto r = std::from_chars(start, end, out.d);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars reports overflow and underflow with the same error code, so the sign of the
        // exponent tells them apart: "1e400" is an error, while "-1e-400" becomes -0.0 and keeps
        // its sign.
        const char* e = start;
        while (e < end && *e != 'e' && *e != 'E') ++e;
        bool tiny = e + 1 < end && e[1] == '-';
        if (!tiny) return SyntaxError("number out of range: " + std::string(start, end));
        out.d = *start == '-' ? -0.0 : 0.0;
    } else if (r.ec != std::errc()) {
        return SyntaxError("invalid number");
    }
    out.kind = Number::Kind::Real;
    p_ = end;
    return true;
}

bool JsonText::Reader::ReadLiteral(Token literal) {
    const char* word = literal == Token::True ? "true" : literal == Token::False ? "false" : "null";
    size_t n = std::strlen(word);
    // The length is compared before memcmp so that a cut-off word such as "tr" is not read past
    // the end. What follows the word is not looked at: "trueish" leaves "ish" for the next call.
    if (Peek() != literal || static_cast<size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0)
        return SyntaxError("invalid literal");
    p_ += n;
    return true;
}

std::string JsonText::Reader::DescribeNext() {
    switch (Peek()) {
        case Token::Object:
            return "object";
        case Token::Array:
            return "array";
        case Token::String:
            return "string";
        case Token::True:
            return "true";
        case Token::False:
            return "false";
        case Token::Null:
            return "null";
        case Token::Number: {
            const char* end = nullptr;
            // A malformed number such as "1." has no known end to quote up to, so it is described
            // by its kind only.
            if (ScanNumber(&end)) return std::string(p_, end);
            return "number";
        }
        case Token::End:
            return "the end of the text";
        case Token::Invalid:
            break;
    }
    return "invalid text";
}

// Keeps the open containers on a heap vector, so deep nesting cannot exhaust the call stack. For
// {"a":[1,2]} the vector grows to '}' and ']', then shrinks as each one closes, and the value is
// complete when it is empty. Skipped text is still fully checked: bad escapes and numbers out of
// range fail here too, and LastNumberText changes.
bool JsonText::Reader::SkipValue() {
    std::vector<char> open;  // the closing character of each open container
    std::string scratch;
    auto keyAndColon = [&] {
        if (Peek() != Token::String) return SyntaxError("expected a string as an object key");
        return ReadString(scratch) && Expect(':', "':' after an object key");
    };
    for (;;) {
        // A value is expected here.
        Token t = Peek();
        switch (t) {
            case Token::Object:
                ++p_;
                // An empty object is a finished value and is not pushed; break leaves only the
                // switch and goes on to the after-value loop below. An empty array works the same
                // way.
                if (TryConsume('}')) break;
                open.push_back('}');
                if (!keyAndColon()) return false;
                continue;
            case Token::Array:
                ++p_;
                if (TryConsume(']')) break;
                open.push_back(']');
                continue;
            case Token::String:
                if (!ReadString(scratch)) return false;
                break;
            case Token::Number: {
                Number n;
                if (!ReadNumber(n)) return false;
                break;
            }
            case Token::True:
            case Token::False:
            case Token::Null:
                if (!ReadLiteral(t)) return false;
                break;
            case Token::End:
                return SyntaxError("unexpected end of input; expected a value");
            case Token::Invalid:
                return SyntaxError("unexpected character; expected a value");
        }
        // After a value: close what ends here, or go on to the next member.
        for (;;) {
            if (open.empty()) return true;
            char close = open.back();
            // After a comma another member is required: keyAndColon demands a string key, and in
            // an array the outer loop demands a value. That is how [1,] and {"a":1,} are rejected.
            if (TryConsume(',')) {
                if (close == '}' && !keyAndColon()) return false;
                break;
            }
            if (TryConsume(close)) {
                // The container just closed is itself a value inside its parent, so the loop runs
                // again with the parent on top.
                open.pop_back();
                continue;
            }
            return SyntaxError(close == '}' ? "expected ',' or '}' in an object"
                                            : "expected ',' or ']' in an array");
        }
    }
}

void JsonText::WriteString(std::string& out, std::string_view text) {
    out += '"';
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + text.size();
    while (p < end) {
        const unsigned char* run = p;
        while (p < end && *p >= 0x20 && *p != '"' && *p != '\\' && *p < 0x80) ++p;
        out.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
        if (p == end) break;
        unsigned char c = *p;
        if (c >= 0x80) {
            size_t n = Utf8SequenceLength(p, end);
            if (n == 0) {
                out += "\xEF\xBF\xBD";  // U+FFFD for a byte that is not valid UTF-8
                // Advances by one byte, not by the length the lead byte promised, so a valid
                // character after a broken one survives. A truncated E2 82 gives two replacement
                // characters.
                ++p;
            } else {
                out.append(reinterpret_cast<const char*>(p), n);
                p += n;
            }
            continue;
        }
        ++p;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            }
        }
    }
    out += '"';
}

void JsonText::WriteDouble(std::string& out, double value) {
    WriteReal(out, value);
}

// Must stay a float down to to_chars. Widened to double first, 0.1f would be written as
// 0.10000000149011612 and not as 0.1.
void JsonText::WriteFloat(std::string& out, float value) {
    WriteReal(out, value);
}

void JsonText::WriteUnsigned(std::string& out, uint64_t value) {
    // The largest value has 20 digits. to_chars writes no terminating zero, so the end comes from
    // r.ptr.
    char buffer[24];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, r.ptr);
}

void JsonText::WriteSigned(std::string& out, int64_t value) {
    // The longest text is -9223372036854775808, 20 characters with its sign.
    char buffer[24];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, r.ptr);
}

}  // namespace engine
