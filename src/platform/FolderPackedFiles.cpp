/*
 * Serves files below one root folder by relative path. List, Exists and ReadText send the caller's
 * path through Resolve first, which answers with an empty string for a path that climbs out of the
 * root; they treat that as nothing found. List returns paths relative to the root, so its results
 * can be passed straight to Exists and ReadText. File system errors lead to empty results, not
 * exceptions, where an error code is passed.
 */
#include "platform/FolderPackedFiles.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

}  // namespace

// "?" stands for exactly one character and "*" for any run, even an empty one; letter case counts.
// For "a.b.txt" against "*.txt", the first "." matches but "b" fails against "t", so the star
// takes in more characters until the second "." lines up and the rest matches.
bool MatchesFilePattern(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match with backtracking to the last "*".
    size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            // The star swallows one more character, and matching restarts right after it.
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Pattern left over means the name ended too early: "ab" fails against "abc" but passes
    // against "ab*".
    return p == pattern.size();
}

std::string FolderPackedFiles::DefaultAssetsRoot() {
    // An empty variable counts as unset. A set one is returned unchecked, so a wrong folder shows
    // up in RootExists instead of falling through to the next choice.
    if (const char* env = std::getenv("SCRAPYARD_ASSETS"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // The parent is taken twice, for the file name and its folder: /opt/game/bin/run leads to
        // /opt/game/share/scrapyard/assets.
        fs::path relocated = exe.parent_path().parent_path() / "share" / "scrapyard" / "assets";
        if (IsDirectory(relocated)) return relocated.lexically_normal().string();
    }
#ifdef SCRAPYARD_SOURCE_ASSETS
    if (IsDirectory(SCRAPYARD_SOURCE_ASSETS)) return SCRAPYARD_SOURCE_ASSETS;
#endif
#ifdef SCRAPYARD_INSTALLED_ASSETS
    return SCRAPYARD_INSTALLED_ASSETS;
#else
    return "assets";
#endif
}

FolderPackedFiles::FolderPackedFiles(std::string root) : root_(std::move(root)) {}

bool FolderPackedFiles::RootExists() const {
    return IsDirectory(root_);
}

std::string FolderPackedFiles::Resolve(std::string_view path) const {
    // Normalizing first lets harmless dots through: "a/../b" becomes "b", while "a/../../b"
    // becomes "../b" and is refused below.
    fs::path relative = fs::path(std::string(path)).lexically_normal();
    if (relative.is_absolute()) return {};
    for (const auto& part : relative)
        if (part == "..") return {};
    if (relative.empty() || relative == ".") return root_;
    return (fs::path(root_) / relative).string();
}

std::vector<std::string> FolderPackedFiles::List(std::string_view folder, std::string_view pattern,
                                                 bool recursive) {
    std::vector<std::string> found;
    std::string start = Resolve(folder);
    if (start.empty() || !IsDirectory(start)) return found;
    auto consider = [&](const fs::directory_entry& entry) {
        std::error_code ec;
        if (!entry.is_regular_file(ec)) return;
        // The pattern is matched against the file name alone, not the folders leading to it.
        if (!MatchesFilePattern(entry.path().filename().string(), pattern)) return;
        found.push_back(entry.path().lexically_relative(root_).generic_string());
    };
    std::error_code ec;
    if (recursive) {
        for (fs::recursive_directory_iterator it(start, fs::directory_options::skip_permission_denied, ec),
             end;
             !ec && it != end; it.increment(ec))
            consider(*it);
    } else {
        for (fs::directory_iterator it(start, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec))
            consider(*it);
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

bool FolderPackedFiles::Exists(std::string_view path) {
    std::string full = Resolve(path);
    std::error_code ec;
    return !full.empty() && fs::is_regular_file(full, ec);
}

std::optional<std::string> FolderPackedFiles::ReadText(std::string_view path) {
    std::string full = Resolve(path);
    std::error_code ec;
    if (full.empty() || !fs::is_regular_file(full, ec)) return std::nullopt;
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    // An empty file gives an empty string, not nullopt: inserting nothing sets the fail state of
    // buffer only, and that is not checked.
    return buffer.str();
}

}  // namespace engine
