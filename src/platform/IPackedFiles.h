#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reader of the files packed with the application (the assets folder). Paths are relative to the
// assets root with "/" separators ("Languages/English.csv"). Main thread only.
class IPackedFiles {
  public:
    virtual ~IPackedFiles() = default;

    // Files under folder ("" for the root) whose file name matches pattern ("*" and "?" wildcards,
    // "*.csv"), subfolders included when recursive; sorted by path.
    virtual std::vector<std::string> List(std::string_view folder, std::string_view pattern,
                                          bool recursive = true) = 0;
    virtual bool Exists(std::string_view path) = 0;
    // The whole file; nothing when it is missing, unreadable, or outside the assets.
    virtual std::optional<std::string> ReadText(std::string_view path) = 0;
};

// Wildcard match of one file name: "*" any run of characters, "?" one character.
bool MatchesFilePattern(std::string_view name, std::string_view pattern);

}  // namespace engine
