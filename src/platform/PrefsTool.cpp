/*
 * Runs one preferences command and turns its outcome into an exit code. The words are checked in
 * full before the data folder is resolved, so a usage mistake opens no store. After that the store
 * is opened once, and the verb decides whether entries are printed to out or changed through the
 * store. A changing verb succeeds only when the store call succeeds and the store still reports
 * that it is saving.
 */
#include "platform/PrefsTool.h"

#include <charconv>
#include <ostream>

#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/PlayerPrefs.h"
#include "platform/PrefsStore.h"

namespace {

constexpr const char* kUsage =
    "usage: scrapyard prefs dump | get KEY | set [--string] KEY VALUE | delete KEY | clear [--data-dir DIR]";

// Takes the whole text or nothing: empty text, trailing characters and values outside 32 bits give
// false. So "-7" parses, while "12a" and "2147483648" do not, and set stores those as strings.
bool ParseInt32(const std::string& text, int* value) {
    std::string_view digits = text;
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is dropped first:
    // "+5" gives 5.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    // Without the second test "+-5" would reach from_chars as "-5" and pass.
    if (digits.empty() || (digits.front() == '-' && text.front() == '+')) return false;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), *value);
    return ec == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

namespace engine {

int PrefsTool::Run(const std::vector<std::string>& argsIn, const std::string& dataDir, std::ostream& out,
                   std::ostream& err) {
    std::vector<std::string> args = argsIn;
    if (!args.empty() && args.front() == "prefs") args.erase(args.begin());
    if (args.empty()) {
        err << kUsage << '\n';
        return 2;
    }
    // Refers into args, so args must not change from here on.
    const std::string& verb = args[0];
    bool asString = false;
    std::vector<std::string> operands(args.begin() + 1, args.end());
    // The flag counts only directly after set. In "set KEY --string V" it stays an operand, and
    // the count check then fails with 3 instead of 2.
    if (verb == "set" && !operands.empty() && operands.front() == "--string") {
        asString = true;
        operands.erase(operands.begin());
    }
    // 99 marks an unknown verb and is handled before the operand count is compared.
    size_t wanted = verb == "dump" || verb == "clear"   ? 0
                    : verb == "get" || verb == "delete" ? 1
                    : verb == "set"                     ? 2
                                                        : 99;
    if (wanted == 99) {
        err << "prefs: unknown command \"" << verb << "\"\n" << kUsage << '\n';
        return 2;
    }
    if (operands.size() != wanted) {
        err << "prefs " << verb << ": expected " << wanted << (wanted == 1 ? " argument" : " arguments")
            << ", got " << operands.size() << '\n'
            << kUsage << '\n';
        return 2;
    }

    std::string error;
    std::string folder = DataFolder(dataDir, &error);
    if (folder.empty()) {
        err << "prefs: " << error << '\n';
        return 1;
    }
    // A damaged file is reported by Open itself (the log echoes errors on stderr).
    auto store = PrefsStore::Open(folder + "/" + PlayerPrefs::kFileName);

    if (verb == "dump") {
        nlohmann::ordered_json all = nlohmann::ordered_json::object();
        for (const auto& [key, value] : store->Entries()) {
            if (value.kind == PrefsValue::Kind::Int)
                all[key] = value.intValue;
            else
                all[key] = value.text;
        }
        // The replace handler swaps invalid UTF-8 in a stored string for U+FFFD; the default
        // handler would throw.
        out << all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        return 0;
    }
    // A change that only lives in memory (the file cannot be written) is a failure for the tool.
    if (verb == "clear") return store->DeleteAll() && store->Saving() ? 0 : 1;
    const std::string& key = operands[0];
    if (verb == "get") {
        const PrefsValue* value = store->Find(key);
        if (!value) {
            err << "prefs get: no stored preference \"" << key << "\"\n";
            return 1;
        }
        if (value->kind == PrefsValue::Kind::Int)
            out << value->intValue << '\n';
        else
            out << value->text << '\n';
        return 0;
    }
    if (verb == "delete") {
        // Checked first so that a missing key gets its own message instead of looking like a
        // failed write.
        if (!store->HasKey(key)) {
            err << "prefs delete: no stored preference \"" << key << "\"\n";
            return 1;
        }
        return store->DeleteKey(key) && store->Saving() ? 0 : 1;
    }
    // set
    const std::string& text = operands[1];
    int number = 0;
    // number is used only after a full parse. "007" is stored as the integer 7; with --string it
    // keeps its zeros.
    bool ok =
        !asString && ParseInt32(text, &number) ? store->SetInt(key, number) : store->SetString(key, text);
    return ok && store->Saving() ? 0 : 1;
}

}  // namespace engine
