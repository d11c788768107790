#include "localisation/TextTranslation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "core/GameData.h"
#include "core/GameDataManager.h"
#include "localisation/DeviceLanguage.h"
#include "localisation/LanguageType.h"
#include "localisation/NumberText.h"
#include "localisation/TextTable.h"
#include "platform/DataFolder.h"
#include "platform/FolderWatch.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kEnglishFile = "English.csv";

// The length of the line break at `at` ("\r\n", "\n\r", "\n" or "\r"), 0 when there is none.
size_t LineBreakAt(std::string_view text, size_t at) {
    const char c = text[at];
    if (c != '\r' && c != '\n') return 0;
    const bool pair =
        at + 1 < text.size() && (text[at + 1] == '\r' || text[at + 1] == '\n') && text[at + 1] != c;
    return pair ? 2 : 1;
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
    std::optional<std::string> refusal = text ? TextTranslation::Refusal(*text) : std::nullopt;
    if (text && !refusal) {
        reported.reset();
        return text;
    }
    if (reported != path) {
        reported = path;
        if (path.empty())
            engine::Log::Error("language texts: no data folder");
        else if (refusal)
            engine::Log::Error("language file " + path + " is refused: " + *refusal);
        else
            engine::Log::Error("language file " + path + " cannot be read");
    }
    return std::nullopt;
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

// The parsed table stays good while the language asked for is the same and nothing in its folder
// changed; only then is the file left unread.
struct CachedLookup {
    CachedTable cache;
    engine::FolderWatch watch;
    std::string language;
    bool valid = false;
};

}  // namespace

std::vector<std::string_view> TextTranslation::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t at = 0; at < text.size();) {
        if (size_t length = LineBreakAt(text, at)) {
            lines.push_back(text.substr(start, at - start));
            at += length;
            start = at;
        } else {
            ++at;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

// A comma separates fields when an even number of quotes follows it on the line, so commas inside
// a quoted text stay in it.
std::vector<std::string_view> TextTranslation::SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t quotesAfter = size_t(std::count(line.begin(), line.end(), '"'));
    size_t start = 0;
    for (size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') --quotesAfter;
        if (line[at] != ',' || quotesAfter % 2 != 0) continue;
        fields.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::optional<std::string> TextTranslation::Refusal(std::string_view text) {
    if (text.size() > kMaxFileBytes)
        return "it holds " + std::to_string(text.size()) + " bytes, more than " +
               std::to_string(kMaxFileBytes);
    for (std::string_view line : SplitLines(text))
        if (line.size() > kMaxLineBytes)
            return "a line holds " + std::to_string(line.size()) + " bytes, more than " +
                   std::to_string(kMaxLineBytes);
    return std::nullopt;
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
    if (std::optional<LanguageType> device = LanguageTypeOfDevice(DeviceLanguage::Name()))
        return ToString(*device);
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
    static CachedLookup lookup;
    std::string language = LanguageName();
    const std::string folder = LanguagesFolder();
    if (lookup.valid && language == lookup.language && folder == lookup.watch.folder() &&
        !lookup.watch.Changed())
        return lookup.cache.table.Text(value);
    // Watched before the file is read, so a change made while it is read is heard next time.
    lookup.valid = false;
    const bool watched = lookup.watch.Watch(folder);
    CachedTable& cache = lookup.cache;
    std::string path;
    std::optional<std::string> text = ReadLanguageFile(path);
    if (!text) return {};
    if (path != cache.path || *text != cache.fileText) {
        TextTable table = TextTable::Parse(*text, TextTable::kAllLines);
        cache = CachedTable{std::move(path), std::move(*text), std::move(table)};
    }
    lookup.language = std::move(language);
    lookup.valid = watched;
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
