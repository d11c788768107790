/*
 * Picks the data folder from the option, the environment or the user's home, then makes the path
 * absolute, creates it and remembers it. A failure returns before the remembering step, so an
 * earlier choice stays current.
 */
#include "platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string& Remembered() {
    static std::string folder;
    return folder;
}

std::string HomeFolder() {
    // An empty HOME counts as unset and falls through to the password database.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    passwd pw{};
    passwd* result = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, and only a null result tells that case
    // apart. pw_dir points into buffer, so it has to become a string before the function ends.
    if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir)
        return result->pw_dir;
    return {};
}

}  // namespace

std::string DataFolder(const std::string& dataDirOption, std::string* error) {
    fs::path folder;
    if (!dataDirOption.empty()) {
        folder = dataDirOption;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
        // The XDG base-directory rules say a relative XDG_DATA_HOME is to be ignored.
        folder = fs::path(xdg) / "scrapyard";
    } else {
        std::string home = HomeFolder();
        if (home.empty()) {
            if (error) *error = "no data folder: neither --data-dir, XDG_DATA_HOME nor HOME is set";
            return {};
        }
        folder = fs::path(home) / ".local" / "share" / "scrapyard";
    }
    std::error_code ec;
    // Fixes a relative path to the current directory at this moment, so a later change of
    // directory does not move it. Normalising works on the text alone: /a/./b/../c becomes /a/c.
    folder = fs::absolute(folder, ec).lexically_normal();
    if (ec) {
        if (error) *error = "data folder " + folder.string() + ": " + ec.message();
        return {};
    }
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        if (error)
            *error = "cannot create the data folder " + folder.string() + ": " +
                     (ec ? ec.message() : std::string("a file of that name is in the way"));
        return {};
    }
    std::string result = folder.string();
    // Normalising keeps a trailing slash, so /srv/data/ becomes /srv/data here, while the size
    // test leaves the root / whole.
    if (result.size() > 1 && result.back() == '/') result.pop_back();
    Remembered() = result;
    return result;
}

const std::string& CurrentDataFolder() {
    return Remembered();
}

}  // namespace engine
