#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

int heldDescriptor = -1;

}  // namespace

bool DataFolderLock::Acquire(const std::string& folder, std::string* error) {
    Release();
    const std::string path = folder + "/" + kFileName;
    int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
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
