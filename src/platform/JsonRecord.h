#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

namespace engine {

// JSON records: a record describes its fields once, in order, and gets both directions from it.
//
//   struct CarInf {
//       std::string LevelName = "Level 1";
//       float floatPrice = 850;
//       std::vector<int> offers;
//       template <class V> void Visit(V& v) {
//           v("LevelName", LevelName);
//           v("floatPrice", floatPrice);
//           v("offers", offers);
//       }
//   };
//
//   std::string text = JsonRecord::WriteText(car);        // keys in field order
//   JsonReadResult r = JsonRecord::ReadText(text, car);   // overwrite in place
//   if (!r) Log::Error(r.error);
//
// Writing: an object whose keys follow the Visit order. Nested records become objects; vectors and
// std::arrays become arrays; std::map<std::string, T> an object; std::optional an empty value as
// null; enums their integer; floats the shortest text that reads back as the same float.
//
// Reading: every key present overwrites its field; a missing key leaves the field as it was; an
// unknown key is ignored; nested records are overwritten the same way, field by field. An array
// replaces a vector's length (existing elements are overwritten in place, new ones start
// default-constructed); a std::array needs exactly its length. Text that does not parse, a value of
// the wrong type or out of the field's range is reported with its place ("carInfo.offers[2]:
// expected an integer, found string") and the record is left exactly as it was: reading works on a
// copy that replaces the record only when every field has been read, so records must be copyable.
//
// Visit is called on a const record when writing (through const_cast); it must only name fields.
struct JsonReadResult {
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
};

namespace json_record_detail {

using Json = nlohmann::ordered_json;

struct NameProbe {
    template <class T>
    void operator()(const char*, T&) {}
};

template <class T>
concept IsRecord = requires(T& t, NameProbe& probe) {
    t.Visit(probe);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
inline constexpr bool kAlwaysFalse = false;

// The double whose shortest decimal form is the float's shortest form, so 0.1f is written "0.1".
inline double FloatForJson(float f) {
    if (!std::isfinite(f)) return static_cast<double>(f);
    char buffer[32];
    // Scientific: the general form prints large floats with every integer digit (3319817830400).
    auto written = std::to_chars(buffer, buffer + sizeof buffer, f, std::chars_format::scientific);
    double d = static_cast<double>(f);
    std::from_chars(buffer, written.ptr, d);
    return d;
}

template <class T>
Json ToJson(const T& value);

struct Writer {
    Json* object;
    template <class T>
    void operator()(const char* name, T& field) {
        object->emplace(name, ToJson(static_cast<const T&>(field)));
    }
};

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(FloatForJson(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJson(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        Json array = Json::array();
        array.get_ref<Json::array_t&>().reserve(value.size());
        for (const auto& element : value) {
            using E = typename T::value_type;
            array.push_back(ToJson(static_cast<const E&>(element)));
        }
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, element] : value) object.emplace(key, ToJson(element));
        return object;
    } else if constexpr (IsRecord<T>) {
        Json object = Json::object();
        Writer writer{&object};
        const_cast<T&>(value).Visit(writer);
        return object;
    } else {
        static_assert(kAlwaysFalse<T>, "JsonRecord: unsupported field type (give it a Visit member)");
    }
}

// The place being read, as a chain on the stack; turned into text only when reporting an error.
struct PathNode {
    const PathNode* parent = nullptr;
    const char* name = nullptr;  // a field or map key; nullptr for an array index
    size_t index = 0;
};

inline std::string PathText(const PathNode* node) {
    std::vector<const PathNode*> chain;
    for (; node; node = node->parent) chain.push_back(node);
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->name) {
            if (!text.empty()) text += '.';
            text += (*it)->name;
        } else {
            text += '[' + std::to_string((*it)->index) + ']';
        }
    }
    return text.empty() ? "the record" : text;
}

template <class J>
bool Fail(const PathNode* at, const std::string& expected, const J& found, std::string* error) {
    std::string what = found.is_primitive() && !found.is_null() && !found.is_string()
                           ? found.dump()
                           : std::string(found.type_name());
    *error = PathText(at) + ": expected " + expected + ", found " + what;
    return false;
}

enum class NumberCheck { Ok, NotInteger, OutOfRange };

// Integer rules shared by both readers: 850 and 850.0 are integers, 850.5 is not; the value must
// fit the field's type.
template <class T>
NumberCheck ToInteger(const JsonText::Number& n, T& out) {
    using Kind = JsonText::Number::Kind;
    if (n.kind == Kind::Unsigned) {
        if (!std::in_range<T>(n.u)) return NumberCheck::OutOfRange;
        out = static_cast<T>(n.u);
        return NumberCheck::Ok;
    }
    if (n.kind == Kind::Signed) {
        if (!std::in_range<T>(n.i)) return NumberCheck::OutOfRange;
        out = static_cast<T>(n.i);
        return NumberCheck::Ok;
    }
    double d = n.d;
    if (!std::isfinite(d) || std::trunc(d) != d || d < -9.2e18 || d >= 1.8e19) return NumberCheck::NotInteger;
    if (d < 0) {
        auto v = static_cast<int64_t>(d);
        if (!std::in_range<T>(v)) return NumberCheck::OutOfRange;
        out = static_cast<T>(v);
    } else {
        auto v = static_cast<uint64_t>(d);
        if (!std::in_range<T>(v)) return NumberCheck::OutOfRange;
        out = static_cast<T>(v);
    }
    return NumberCheck::Ok;
}

template <class T>
NumberCheck ToReal(const JsonText::Number& n, T& out) {
    using Kind = JsonText::Number::Kind;
    double d = n.kind == Kind::Unsigned ? static_cast<double>(n.u)
               : n.kind == Kind::Signed ? static_cast<double>(n.i)
                                        : n.d;
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
        return NumberCheck::OutOfRange;
    out = static_cast<T>(d);
    return NumberCheck::Ok;
}

template <class T>
const char* IntegerExpected() {
    return std::is_signed_v<T> ? "an integer" : "a non-negative integer";
}

inline std::string ExpectedText(NumberCheck check, const char* expected) {
    return check == NumberCheck::OutOfRange ? std::string(expected) + " in the field's range"
                                            : std::string(expected);
}

template <class J>
bool NumberOf(const J& j, JsonText::Number* n) {
    if (j.is_number_unsigned()) {
        n->kind = JsonText::Number::Kind::Unsigned;
        n->u = j.template get<uint64_t>();
    } else if (j.is_number_integer()) {
        n->kind = JsonText::Number::Kind::Signed;
        n->i = j.template get<int64_t>();
    } else if (j.is_number_float()) {
        n->kind = JsonText::Number::Kind::Real;
        n->d = j.template get<double>();
    } else {
        return false;
    }
    return true;
}

template <class T, class J>
bool ReadInteger(const J& j, T& out, const PathNode* at, std::string* error) {
    JsonText::Number n;
    if (!NumberOf(j, &n)) return Fail(at, IntegerExpected<T>(), j, error);
    NumberCheck check = ToInteger(n, out);
    return check == NumberCheck::Ok || Fail(at, ExpectedText(check, IntegerExpected<T>()), j, error);
}

template <class J, class T>
bool FromJson(const J& j, T& out, const PathNode* at, std::string* error);

template <class J>
struct Reader {
    const J* object;
    const PathNode* parent;
    std::string* error;
    bool ok = true;

    template <class T>
    void operator()(const char* name, T& field) {
        if (!ok) return;
        auto it = object->find(name);
        if (it == object->end()) return;
        PathNode node{parent, name, 0};
        ok = FromJson(*it, field, &node, error);
    }
};

template <class J, class T>
bool FromJson(const J& j, T& out, const PathNode* at, std::string* error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return Fail(at, "true or false", j, error);
        out = j.template get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> v{};
        if (!ReadInteger(j, v, at, error)) return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(j, out, at, error);
    } else if constexpr (std::is_floating_point_v<T>) {
        JsonText::Number n;
        if (!NumberOf(j, &n)) return Fail(at, "a number", j, error);
        NumberCheck check = ToReal(n, out);
        return check == NumberCheck::Ok || Fail(at, ExpectedText(check, "a number"), j, error);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return Fail(at, "a string", j, error);
        out = j.template get_ref<const typename J::string_t&>();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!out) out.emplace();
        return FromJson(j, *out, at, error);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return Fail(at, "an array", j, error);
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            PathNode node{at, nullptr, i};
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                bool element = out[i];
                if (!FromJson(j[i], element, &node, error)) return false;
                out[i] = element;
            } else {
                if (!FromJson(j[i], out[i], &node, error)) return false;
            }
        }
        return true;
    } else if constexpr (IsStdArray<T>::value) {
        if (!j.is_array()) return Fail(at, "an array", j, error);
        if (j.size() != out.size()) {
            *error = PathText(at) + ": expected an array of " + std::to_string(out.size()) +
                     " entries, found " + std::to_string(j.size());
            return false;
        }
        for (size_t i = 0; i < out.size(); ++i) {
            PathNode node{at, nullptr, i};
            if (!FromJson(j[i], out[i], &node, error)) return false;
        }
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) return Fail(at, "an object", j, error);
        T result;
        for (auto it = j.begin(); it != j.end(); ++it) {
            auto old = out.find(it.key());
            typename T::mapped_type element = old != out.end() ? old->second : typename T::mapped_type{};
            PathNode node{at, it.key().c_str(), 0};
            if (!FromJson(it.value(), element, &node, error)) return false;
            result.emplace(it.key(), std::move(element));
        }
        out = std::move(result);
        return true;
    } else if constexpr (IsRecord<T>) {
        if (!j.is_object()) return Fail(at, "an object", j, error);
        Reader<J> reader{&j, at, error};
        out.Visit(reader);
        return reader.ok;
    } else {
        static_assert(kAlwaysFalse<T>, "JsonRecord: unsupported field type (give it a Visit member)");
    }
}

// ---- the text path: straight from text into fields, straight from fields into text ----

template <class T>
void WriteValue(std::string& out, const T& value);

struct TextWriter {
    std::string* out;
    bool first = true;
    template <class T>
    void operator()(const char* name, T& field) {
        if (!first) *out += ',';
        first = false;
        JsonText::WriteString(*out, name);
        *out += ':';
        WriteValue(*out, static_cast<const T&>(field));
    }
};

template <class T>
void WriteValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        JsonText::WriteSigned(out, value);
    } else if constexpr (std::is_integral_v<T>) {
        JsonText::WriteUnsigned(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        JsonText::WriteFloat(out, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        JsonText::WriteDouble(out, static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        JsonText::WriteString(out, value);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            WriteValue(out, *value);
        else
            out += "null";
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        using E = typename T::value_type;
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            WriteValue(out, static_cast<const E&>(element));
        }
        out += ']';
    } else if constexpr (IsStringMap<T>::value) {
        out += '{';
        bool first = true;
        for (const auto& [key, element] : value) {
            if (!first) out += ',';
            first = false;
            JsonText::WriteString(out, key);
            out += ':';
            WriteValue(out, element);
        }
        out += '}';
    } else if constexpr (IsRecord<T>) {
        out += '{';
        TextWriter writer{&out};
        const_cast<T&>(value).Visit(writer);
        out += '}';
    } else {
        static_assert(kAlwaysFalse<T>, "JsonRecord: unsupported field type (give it a Visit member)");
    }
}

// A number as nlohmann-json prints it, so both readers word their errors alike.
inline std::string NumberText(const JsonText::Number& n) {
    std::string text;
    if (n.kind == JsonText::Number::Kind::Unsigned)
        JsonText::WriteUnsigned(text, n.u);
    else if (n.kind == JsonText::Number::Kind::Signed)
        JsonText::WriteSigned(text, n.i);
    else
        JsonText::WriteDouble(text, n.d);
    return text;
}

// A type error at the reader's position: "carInfo.offers[1]: expected an integer, found string".
inline bool TypeFail(JsonText::Reader& r, const PathNode* at, const std::string& expected,
                     std::string* error) {
    *error = PathText(at) + ": expected " + expected + ", found " + r.DescribeNext();
    return false;
}

template <class T>
bool ReadValue(JsonText::Reader& r, T& out, const PathNode* at, std::string* error);

template <class Element>
bool ReadArray(JsonText::Reader& r, const PathNode* at, std::string* error, Element&& element) {
    r.TryConsume('[');
    if (r.TryConsume(']')) return true;
    for (size_t i = 0;; ++i) {
        PathNode node{at, nullptr, i};
        if (!element(i, &node)) return false;
        if (r.TryConsume(',')) continue;
        if (r.TryConsume(']')) return true;
        return r.SyntaxError("expected ',' or ']' in an array");
    }
}

// Calls member(key) for every member of an object; the reader is positioned at the member's value
// and member either reads it or returns false (the key is not wanted: the value is skipped).
template <class Member>
bool ReadObject(JsonText::Reader& r, Member&& member) {
    r.TryConsume('{');
    if (r.TryConsume('}')) return true;
    std::string key;
    for (;;) {
        if (r.Peek() != JsonText::Token::String) return r.SyntaxError("expected a string as an object key");
        if (!r.ReadString(key) || !r.Expect(':', "':' after an object key")) return false;
        bool ok = true;
        if (!member(key, &ok) && ok && !r.SkipValue()) return false;
        if (!ok) return false;
        if (r.TryConsume(',')) continue;
        if (r.TryConsume('}')) return true;
        return r.SyntaxError("expected ',' or '}' in an object");
    }
}

struct KeyReader {
    JsonText::Reader* r;
    const std::string* key;
    const PathNode* parent;
    std::string* error;
    bool matched = false;
    bool ok = true;
    template <class T>
    void operator()(const char* name, T& field) {
        if (matched || *key != name) return;
        matched = true;
        PathNode node{parent, name, 0};
        ok = ReadValue(*r, field, &node, error);
    }
};

template <class T>
bool ReadValue(JsonText::Reader& r, T& out, const PathNode* at, std::string* error) {
    using Token = JsonText::Token;
    const Token next = r.Peek();
    if (r.Failed()) return false;
    if constexpr (std::is_same_v<T, bool>) {
        if (next != Token::True && next != Token::False) return TypeFail(r, at, "true or false", error);
        out = next == Token::True;
        return r.ReadLiteral(next);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> v{};
        if (!ReadValue(r, v, at, error)) return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        constexpr bool kInteger = std::is_integral_v<T>;
        const char* expected = kInteger ? IntegerExpected<T>() : "a number";
        if (next != Token::Number) return TypeFail(r, at, expected, error);
        JsonText::Number n;
        if (!r.ReadNumber(n)) return false;
        NumberCheck check;
        if constexpr (kInteger)
            check = ToInteger(n, out);
        else
            check = ToReal(n, out);
        if (check == NumberCheck::Ok) return true;
        *error = PathText(at) + ": expected " + ExpectedText(check, expected) + ", found " + NumberText(n);
        return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (next != Token::String) return TypeFail(r, at, "a string", error);
        return r.ReadString(out);
    } else if constexpr (IsOptional<T>::value) {
        if (next == Token::Null) {
            out.reset();
            return r.ReadLiteral(next);
        }
        if (!out) out.emplace();
        return ReadValue(r, *out, at, error);
    } else if constexpr (IsVector<T>::value) {
        if (next != Token::Array) return TypeFail(r, at, "an array", error);
        size_t count = 0;
        bool ok = ReadArray(r, at, error, [&](size_t i, const PathNode* node) {
            if (i >= out.size()) out.emplace_back();
            count = i + 1;
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                bool element = out[i];
                if (!ReadValue(r, element, node, error)) return false;
                out[i] = element;
                return true;
            } else {
                return ReadValue(r, out[i], node, error);
            }
        });
        if (ok) out.resize(count);
        return ok;
    } else if constexpr (IsStdArray<T>::value) {
        if (next != Token::Array) return TypeFail(r, at, "an array", error);
        size_t count = 0;
        bool tooMany = false;
        bool ok = ReadArray(r, at, error, [&](size_t i, const PathNode* node) {
            count = i + 1;
            if (i >= out.size()) {
                tooMany = true;
                return r.SkipValue();
            }
            return tooMany || ReadValue(r, out[i], node, error);
        });
        if (!ok) return false;
        if (count != out.size()) {
            *error = PathText(at) + ": expected an array of " + std::to_string(out.size()) +
                     " entries, found " + std::to_string(count);
            return false;
        }
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (next != Token::Object) return TypeFail(r, at, "an object", error);
        T result;
        bool ok = ReadObject(r, [&](const std::string& key, bool* okOut) {
            auto old = out.find(key);
            typename T::mapped_type element = old != out.end() ? old->second : typename T::mapped_type{};
            PathNode node{at, key.c_str(), 0};
            *okOut = ReadValue(r, element, &node, error);
            if (*okOut) result.insert_or_assign(key, std::move(element));
            return true;
        });
        if (ok) out = std::move(result);
        return ok;
    } else if constexpr (IsRecord<T>) {
        if (next != Token::Object) return TypeFail(r, at, "an object", error);
        return ReadObject(r, [&](const std::string& key, bool* okOut) {
            KeyReader reader{&r, &key, at, error};
            out.Visit(reader);
            *okOut = reader.ok;
            return reader.matched;
        });
    } else {
        static_assert(kAlwaysFalse<T>, "JsonRecord: unsupported field type (give it a Visit member)");
    }
}

}  // namespace json_record_detail

class JsonRecord {
  public:
    using Json = nlohmann::ordered_json;

    template <class R>
    static Json Write(const R& record) {
        static_assert(json_record_detail::IsRecord<R>,
                      "JsonRecord::Write needs a record with a Visit member");
        return json_record_detail::ToJson(record);
    }

    // Compact text by default (the same text as Write(record).dump()); indent >= 0 pretty-prints.
    // Invalid UTF-8 in a string is replaced by U+FFFD, never thrown.
    template <class R>
    static std::string WriteText(const R& record, int indent = -1) {
        static_assert(json_record_detail::IsRecord<R>,
                      "JsonRecord::WriteText needs a record with a Visit member");
        if (indent >= 0)
            return Write(record).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
        std::string out;
        out.reserve(256);
        json_record_detail::WriteValue(out, record);
        return out;
    }

    // Overwrites record from a parsed object (ordered_json or json); all or nothing.
    template <class R, class J>
    static JsonReadResult Read(const J& json, R& record) {
        static_assert(json_record_detail::IsRecord<R>, "JsonRecord::Read needs a record with a Visit member");
        std::string error;
        R copy = record;
        if (!json_record_detail::FromJson(json, copy, nullptr, &error)) return {false, error};
        record = std::move(copy);
        return {};
    }

    // Reads text straight into a copy of the record, which replaces the record only when the whole
    // text is valid JSON and every field read. A text that is not JSON is reported as such even when
    // a field before the bad spot had the wrong type.
    template <class R>
    static JsonReadResult ReadText(std::string_view text, R& record) {
        static_assert(json_record_detail::IsRecord<R>,
                      "JsonRecord::ReadText needs a record with a Visit member");
        R copy = record;
        std::string error;
        JsonText::Reader reader(text);
        bool ok = json_record_detail::ReadValue(reader, copy, nullptr, &error);
        if (ok && !reader.AtEnd() && !reader.Failed())
            reader.SyntaxError("unexpected text after the JSON value");
        if (reader.Failed()) return {false, "not valid JSON: " + reader.Error()};
        if (!ok) {
            JsonText::Reader check(text);
            if (check.SkipValue() && !check.AtEnd())
                check.SyntaxError("unexpected text after the JSON value");
            if (check.Failed()) return {false, "not valid JSON: " + check.Error()};
            return {false, error};
        }
        record = std::move(copy);
        return {};
    }

    // nlohmann's parser behind a no-throw front: false and "not valid JSON: <where and why>".
    static bool Parse(std::string_view text, Json* out, std::string* error) {
        try {
            *out = Json::parse(text.begin(), text.end());
            return true;
        } catch (const nlohmann::json::exception& e) {
            std::string what = e.what();
            // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." → drop the tag.
            if (auto close = what.find("] ");
                what.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
                what = what.substr(close + 2);
            if (error) *error = "not valid JSON: " + what;
            return false;
        }
    }
};

}  // namespace engine
