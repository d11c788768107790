/*
 * Turns command-line text into service options and gathers the integer remote values of a run. The
 * two enum parsers compare against ToString, so parsing and printing agree on spelling. File
 * values travel from LoadRemoteFile through ParseRemoteJson into ResolveRemoteValues, which lays
 * the single assignments over them. Outputs are written only on success, so a caller's earlier
 * value survives an error.
 */
#include "platform/ServiceOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "platform/JsonRecord.h"

namespace engine {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

}  // namespace

const char* ToString(AdResultOption option) {
    switch (option) {
        case AdResultOption::Finished:
            return "finished";
        case AdResultOption::Skipped:
            return "skipped";
        case AdResultOption::Failed:
            return "failed";
        case AdResultOption::None:
            return "none";
    }
    // Reached only by a value outside the enumerators; without a default case the compiler can
    // warn when a new enumerator is not handled.
    return "none";
}

const char* ToString(InterstitialOption option) {
    return option == InterstitialOption::Ready ? "ready" : "none";
}

bool ParseAdsOption(std::string_view text, AdResultOption* out, std::string* error) {
    // A new enumerator has to join this list and the message below, or its text is refused.
    for (auto option :
         {AdResultOption::Finished, AdResultOption::Skipped, AdResultOption::Failed, AdResultOption::None}) {
        if (text == ToString(option)) {
            *out = option;
            return true;
        }
    }
    if (error) *error = "--ads: \"" + std::string(text) + "\" is not one of finished, skipped, failed, none";
    return false;
}

bool ParseInterstitialsOption(std::string_view text, InterstitialOption* out, std::string* error) {
    for (auto option : {InterstitialOption::Ready, InterstitialOption::None}) {
        if (text == ToString(option)) {
            *out = option;
            return true;
        }
    }
    if (error) *error = "--interstitials: \"" + std::string(text) + "\" is not one of ready, none";
    return false;
}

bool ParseRemoteAssignment(const std::string& text, std::string* key, int* value, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "--remote " + text + ": " + why;
        return false;
    };
    // The first '=' splits the text: "a=1=2" gives the key a and the number "1=2", which is
    // refused because parsing stops at the second '='.
    size_t eq = text.find('=');
    if (eq == std::string::npos) return fail("expected KEY=INT");
    if (eq == 0) return fail("the key is empty");
    // For "a=" the start equals the text's size, which is still a valid position, and the view is
    // empty.
    std::string_view number(text.data() + eq + 1, text.size() - eq - 1);
    if (number.empty()) return fail("the value is empty");
    std::string_view digits = number;
    if (digits.front() == '+') digits.remove_prefix(1);  // from_chars takes '-' but not '+'
    int parsed = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // The end check refuses trailing characters, as in "12x". A lone "+" leaves digits empty, and
    // that test comes first because front() needs a character. The last test refuses "+-5", which
    // would parse as -5 once the plus is removed. A number that is only too large gets past here,
    // since from_chars still consumes all its digits, and receives its own message below.
    if (digits.empty() || ec == std::errc::invalid_argument || end != digits.data() + digits.size() ||
        (digits.front() == '-' && number.front() == '+'))
        return fail(Quoted(number) + " is not an integer");
    if (ec == std::errc::result_out_of_range) return fail(Quoted(number) + " is out of the 32-bit range");
    *key = text.substr(0, eq);
    *value = parsed;
    return true;
}

bool ParseRemoteJson(std::string_view text, RemoteValues* out, std::string* error) {
    JsonRecord::Json json;
    if (!JsonRecord::Parse(text, &json, error)) return false;
    if (!json.is_object()) {
        if (error) *error = std::string("expected a JSON object of integers, found ") + json.type_name();
        return false;
    }
    RemoteValues values;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const auto& v = it.value();
        bool isInt = v.is_number_integer();
        int64_t n = 0;
        // Unsigned values are capped at INT64_MAX before the cast. Without the cap,
        // 18446744073709551615 would turn into -1 and pass the range check as a valid int.
        if (isInt)
            n = v.is_number_unsigned()
                    ? static_cast<int64_t>(std::min<uint64_t>(v.get<uint64_t>(), INT64_MAX))
                    : v.get<int64_t>();
        // The second test catches integers that fit int64_t but not int, such as 2147483648;
        // short-circuiting keeps the placeholder 0 of a non-integer from being accepted.
        if (!isInt || !std::in_range<int>(n)) {
            // Scalars are quoted as written, while null, arrays and objects are named by type
            // only, so a large nested value does not flood the message.
            if (error)
                *error = "\"" + it.key() + "\": expected a 32-bit integer, found " +
                         (v.is_primitive() && !v.is_null() ? v.dump() : std::string(v.type_name()));
            return false;
        }
        values[it.key()] = static_cast<int>(n);
    }
    *out = std::move(values);
    return true;
}

bool LoadRemoteFile(const std::string& path, RemoteValues* out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "--remote-file " + path + ": cannot read the file";
        return false;
    }
    // Remote values are a few dozen keys; reading stops past a bound, so an endless source (a
    // device, a pipe) is refused instead of filling the memory.
    constexpr size_t kMaxRemoteFileBytes = size_t{1} << 20;
    // One byte more than the limit: a file of exactly 1048576 bytes is accepted, and a longer one
    // gives itself away by filling the buffer.
    std::string text(kMaxRemoteFileBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    // A file shorter than the buffer puts the stream in a failed state, which is expected here;
    // gcount tells how many bytes really arrived.
    text.resize(size_t(in.gcount()));
    if (text.size() > kMaxRemoteFileBytes) {
        if (error)
            *error =
                "--remote-file " + path + ": larger than " + std::to_string(kMaxRemoteFileBytes) + " bytes";
        return false;
    }
    // Kept local so the parser's message can be given the option and path before it reaches the
    // caller.
    std::string why;
    if (!ParseRemoteJson(text, out, &why)) {
        if (error) *error = "--remote-file " + path + ": " + why;
        return false;
    }
    return true;
}

bool ResolveRemoteValues(const ServiceOptions& options, RemoteValues* out, std::string* error) {
    RemoteValues values;
    if (!options.remoteFile.empty() && !LoadRemoteFile(options.remoteFile, &values, error)) return false;
    // With a = 1 in the file and the assignments a=2 and a=3, the result is 3.
    for (const auto& [key, value] : options.remote) values[key] = value;
    *out = std::move(values);
    return true;
}

}  // namespace engine
