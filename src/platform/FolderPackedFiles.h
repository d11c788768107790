#pragma once

#include <string>

#include "platform/IPackedFiles.h"

namespace engine {

// Packed files read from a folder on disk: the game's assets folder.
class FolderPackedFiles : public IPackedFiles {
  public:
    // The assets folder of this build: $SCRAPYARD_ASSETS when set; else <executable>/../share/
    // scrapyard/assets when present (a relocated install); else the source tree's assets
    // (SCRAPYARD_SOURCE_ASSETS) when present; else the installed one (SCRAPYARD_INSTALLED_ASSETS).
    static std::string DefaultAssetsRoot();

    explicit FolderPackedFiles(std::string root);

    const std::string& Root() const { return root_; }
    bool RootExists() const;

    std::vector<std::string> List(std::string_view folder, std::string_view pattern,
                                  bool recursive = true) override;
    bool Exists(std::string_view path) override;
    std::optional<std::string> ReadText(std::string_view path) override;

  private:
    // The absolute path of a relative one; "" when it would leave the root ("..", absolute).
    std::string Resolve(std::string_view path) const;

    std::string root_;
};

}  // namespace engine
