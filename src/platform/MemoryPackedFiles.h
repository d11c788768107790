/*
 * Serves listings and text from a map filled through the constructor or Add. ReadText also logs
 * each requested path for Reads, while Exists leaves no record.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/IPackedFiles.h"

namespace engine {

// Test fake: packed files held in memory (path → text); records the paths read.
class MemoryPackedFiles : public IPackedFiles {
  public:
    MemoryPackedFiles() = default;
    explicit MemoryPackedFiles(std::map<std::string, std::string> files) : files_(std::move(files)) {}

    // Adding a path again replaces its text.
    void Add(std::string path, std::string text) { files_[std::move(path)] = std::move(text); }

    std::vector<std::string> List(std::string_view folder, std::string_view pattern,
                                  bool recursive = true) override;
    // Needs the exact stored path; a folder prefix alone does not count.
    bool Exists(std::string_view path) override { return files_.count(std::string(path)) > 0; }
    std::optional<std::string> ReadText(std::string_view path) override;

    const std::vector<std::string>& Reads() const { return reads_; }

  private:
    std::map<std::string, std::string> files_;
    // In call order, repeats included.
    std::vector<std::string> reads_;
};

}  // namespace engine
