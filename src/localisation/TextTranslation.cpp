#include "localisation/TextTranslation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <system_error>

#include "core/GameData.h"
#include "core/GameDataManager.h"
#include "localisation/DeviceLanguage.h"
#include "localisation/LanguageType.h"
#include "localisation/NumberText.h"
#include "localisation/TextTable.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace {

namespace fs = std::filesystem;
using ViewRegexIterator = std::regex_iterator<std::string_view::const_iterator>;

constexpr const char* kEnglishFile = "English.csv";

const std::regex& LineRegex() {
    static const std::regex re(TextTranslation::LINE_SPLIT_RE);
    return re;
}

const std::regex& FieldRegex() {
    static const std::regex re(TextTranslation::SPLIT_RE);
    return re;
}

std::vector<std::string_view> Split(std::string_view text, const std::regex& separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (ViewRegexIterator it(text.begin(), text.end(), separator), end; it != end; ++it) {
        size_t at = size_t(it->position(0));
        pieces.push_back(text.substr(start, at - start));
        start = at + size_t(it->length(0));
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// A language the game ships whose file is gone reads the English texts; the player should hear
// why, once. A device language the game has no texts for is the ordinary case and says nothing.
void ReportEnglishInstead(const std::string& language, const std::string& path) {
    static std::set<std::string> reported;
    std::string own = TextTranslation::LanguagesFolder() + "/" + language + ".csv";
    std::optional<LanguageType> shipped = LanguageTypeFromName(language);
    if (!shipped || *shipped == LanguageType(0) || path.empty() || path == own) return;
    if (reported.insert(own).second)
        engine::Log::Warning("language file " + own + " is missing; the texts are shown in English");
}

// The current language's file; an unreadable one is logged once until it reads again, not once
// per text asked for.
std::optional<std::string> ReadLanguageFile(std::string& path) {
    static std::optional<std::string> reported;
    std::string language = TextTranslation::LanguageName();
    path = TextTranslation::LanguageFile(language);
    ReportEnglishInstead(language, path);
    std::optional<std::string> text = TextTranslation::ReadFileText(path);
    if (text) {
        reported.reset();
    } else if (reported != path) {
        reported = path;
        engine::Log::Error(path.empty() ? "language texts: no data folder"
                                        : "language file " + path + " cannot be read");
    }
    return text;
}

bool WriteFileText(const std::string& path, const std::string& text) {
    // Written whole or not at all: a half-written English.csv would stop every later copy.
    std::string temporary = path + ".part";
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        written = bool(out.flush());
    }
    std::error_code failed;
    if (written) fs::rename(temporary, path, failed);
    if (!written || failed) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

std::string FileName(const std::string& packedPath) {
    return packedPath.substr(packedPath.rfind('/') + 1);
}

// English.csv marks a finished copy, so it goes last.
std::vector<std::string> CopyOrder(std::vector<std::string> paths) {
    std::stable_partition(paths.begin(), paths.end(),
                          [](const std::string& p) { return FileName(p) != kEnglishFile; });
    return paths;
}

struct CachedTable {
    std::string path;
    std::string fileText;
    TextTable table;
};

}  // namespace

std::vector<std::string_view> TextTranslation::SplitLines(std::string_view text) {
    return Split(text, LineRegex());
}

std::vector<std::string_view> TextTranslation::SplitFields(std::string_view line) {
    return Split(line, FieldRegex());
}

std::string TextTranslation::CleanField(std::string_view field) {
    size_t first = field.find_first_not_of(TRIM_CHARS);
    if (first == std::string_view::npos) return {};
    field = field.substr(first, field.find_last_not_of(TRIM_CHARS) - first + 1);
    std::string text;
    std::copy_if(field.begin(), field.end(), std::back_inserter(text), [](char c) { return c != '\\'; });
    return NumberText::Reprint(text).value_or(text);
}

bool TextTranslation::IsPlainWord(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

std::string TextTranslation::LanguageName() {
    // Before the start-up scene has loaded the record (and in bare test scenes) the device decides.
    const GameDataManager* manager = GameDataManager::instance;
    if (manager && manager->data && manager->data->selectLanguage != 0)
        return ::LanguageName(manager->data->selectLanguage);
    return DeviceLanguage::Name();
}

std::string TextTranslation::LanguagesFolder() {
    const std::string& data = engine::CurrentDataFolder();
    return data.empty() ? std::string() : data + "/Languages";
}

std::string TextTranslation::LanguageFile(const std::string& name) {
    std::string folder = LanguagesFolder();
    if (folder.empty()) return {};
    if (IsPlainWord(name)) {
        std::string own = folder + "/" + name + ".csv";
        std::error_code ec;
        if (fs::is_regular_file(own, ec)) return own;
    }
    return folder + "/" + kEnglishFile;
}

std::optional<std::string> TextTranslation::ReadFileText(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) return std::nullopt;
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::string TextTranslation::ReadUncached(int value) {
    std::string path;
    std::optional<std::string> text = ReadLanguageFile(path);
    return text ? TextTable::Parse(*text, value).Text(value) : std::string();
}

std::string TextTranslation::Read(int value) {
    static CachedTable cache;
    std::string path;
    std::optional<std::string> text = ReadLanguageFile(path);
    if (!text) return {};
    if (path != cache.path || *text != cache.fileText) {
        TextTable table = TextTable::Parse(*text, TextTable::kAllLines);
        cache = CachedTable{std::move(path), std::move(*text), std::move(table)};
    }
    return cache.table.Text(value);
}

void TextTranslation::WriteAllLanguages() {
    engine::IPackedFiles& packed = engine::Services::PackedFiles();
    std::string folder = LanguagesFolder();
    if (folder.empty()) {
        engine::Log::Error("language files: no data folder to copy them to");
        return;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        engine::Log::Error("language files: cannot create " + folder + ": " + ec.message());
        return;
    }
    if (fs::exists(folder + "/" + kEnglishFile, ec)) return;
    for (const std::string& path : CopyOrder(packed.List("Languages", "*.csv", true))) {
        std::optional<std::string> text = packed.ReadText(path);
        if (!text || text->empty()) continue;
        std::string target = folder + "/" + FileName(path);
        if (!WriteFileText(target, *text)) engine::Log::Error("language files: cannot write " + target);
    }
}
