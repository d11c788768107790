#pragma once

#include <string>

namespace engine {

// Tells whether anything in one folder changed (a file written, touched, made, removed or renamed)
// since it was last asked, without reading the files: a cache of a file's contents asks it on
// every use. When the kernel cannot watch the folder it answers "changed" every time.
class FolderWatch {
  public:
    FolderWatch() = default;
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch();

    // Watches folder from now on instead of the one before; false when it cannot be watched.
    bool Watch(const std::string& folder);
    // True when the folder changed since Watch or the last call, or nothing can tell.
    bool Changed();
    const std::string& folder() const { return folder_; }

  private:
    void Forget();

    int queue_ = -1;
    int watch_ = -1;
    std::string folder_;
};

}  // namespace engine
