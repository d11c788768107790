#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

int heldDescriptor = -1;

bool IsWriteRefused(int error) {
    return error == EROFS || error == EACCES || error == EPERM;
}

}  // namespace

bool DataFolderLock::Acquire(const std::string& folder, std::string* error) {
    Release();
    const std::string path = folder + "/" + kFileName;
    int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder nothing can write to is played read-only (the store says so): a lock file already
    // there is locked through a read-only descriptor, and without one no game can save over another.
    if (descriptor < 0 && IsWriteRefused(errno)) {
        descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0 && errno == ENOENT) return true;
    }
    if (descriptor < 0) {
        if (error) *error = "cannot make the lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        if (error)
            *error = held ? "another Scrapyard is playing with the data folder " + folder + "; close it first"
                          : "cannot lock " + path + ": " + std::strerror(errno);
        ::close(descriptor);
        return false;
    }
    heldDescriptor = descriptor;
    return true;
}

void DataFolderLock::Release() {
    if (heldDescriptor < 0) return;
    ::close(heldDescriptor);  // closing the only descriptor drops the lock
    heldDescriptor = -1;
}

}  // namespace engine
