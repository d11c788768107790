#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The text side of JsonRecord: a strict JSON reader that records read straight into their fields
// (no document tree) and a writer that appends straight to a string. They accept exactly the JSON
// that nlohmann-json accepts and write what its dump() writes (the same string escapes and number
// layout; a real is written with its shortest digits, which nlohmann's Grisu2 misses now and then),
// several times faster. Helpers of JsonRecord.
class JsonText {
  public:
    // A JSON number as written: an integer that fits 64 bits (Unsigned for >= 0, Signed for < 0)
    // or a Real (a fraction, an exponent, or an integer too large for 64 bits).
    struct Number {
        enum class Kind { Unsigned, Signed, Real };
        Kind kind = Kind::Unsigned;
        uint64_t u = 0;
        int64_t i = 0;
        double d = 0;
    };

    enum class Token { Object, Array, String, Number, True, False, Null, End, Invalid };

    // Reads one text from the start. After the first syntax error every call fails and Error()
    // says where ("at line 1, column 7: expected ':'").
    class Reader {
      public:
        explicit Reader(std::string_view text)
            : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

        // The kind of the next value (whitespace skipped).
        Token Peek();
        bool TryConsume(char c);
        bool Expect(char c, const char* what);
        bool ReadString(std::string& out);
        bool ReadNumber(Number& out);
        // The text of the number ReadNumber read last, as written ("850.5").
        std::string_view LastNumberText() const { return lastNumber_; }
        // Consumes true, false or null; fails on anything else.
        bool ReadLiteral(Token literal);
        // Skips one whole value of any depth (no recursion).
        bool SkipValue();
        // True when only whitespace is left.
        bool AtEnd();

        // How a type error names what it found: "string", "object", "array", "null", "true",
        // "false", or the number as written. Does not consume.
        std::string DescribeNext();

        bool SyntaxError(const std::string& what);
        bool Failed() const { return failed_; }
        const std::string& Error() const { return error_; }

      private:
        void SkipWhitespace();
        bool ScanNumber(const char** numberEnd);

        const char* begin_;
        const char* p_;
        const char* end_;
        std::string_view lastNumber_;
        bool failed_ = false;
        std::string error_;
    };

    // Writers append to out in the form nlohmann's dump() gives (compact, ensure_ascii off,
    // invalid UTF-8 replaced by U+FFFD; NaN and infinities as null).
    static void WriteString(std::string& out, std::string_view text);
    static void WriteDouble(std::string& out, double value);
    static void WriteFloat(std::string& out, float value);
    static void WriteUnsigned(std::string& out, uint64_t value);
    static void WriteSigned(std::string& out, int64_t value);
};

}  // namespace engine
