/*
 * Lists and reads files held in a map from path to text. Folders exist only as path prefixes.
 */
#include "platform/MemoryPackedFiles.h"

namespace engine {

std::vector<std::string> MemoryPackedFiles::List(std::string_view folder, std::string_view pattern,
                                                 bool recursive) {
    std::string prefix(folder);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // The closing slash keeps folder "data" from matching "database/a.txt"; an empty folder
    // matches every path.
    if (!prefix.empty()) prefix += '/';
    std::vector<std::string> found;
    for (const auto& [path, text] : files_) {
        if (path.compare(0, prefix.size(), prefix) != 0) continue;
        std::string_view rest(path.c_str() + prefix.size(), path.size() - prefix.size());
        size_t slash = rest.rfind('/');
        if (!recursive && slash != std::string_view::npos) continue;
        // The pattern sees only the last path component, even in a recursive listing.
        std::string_view name = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
        if (MatchesFilePattern(name, pattern)) found.push_back(path);
    }
    return found;  // std::map keeps them sorted
}

std::optional<std::string> MemoryPackedFiles::ReadText(std::string_view path) {
    // Recorded before the lookup, so reads of missing files show up too.
    reads_.emplace_back(path);
    auto it = files_.find(std::string(path));
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
