#include "platform/FolderWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

namespace engine {
namespace {

constexpr uint32_t kEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
                             IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

FolderWatch::~FolderWatch() {
    if (queue_ >= 0) close(queue_);
}

void FolderWatch::Forget() {
    if (queue_ >= 0 && watch_ >= 0) inotify_rm_watch(queue_, watch_);
    watch_ = -1;
}

bool FolderWatch::Watch(const std::string& folder) {
    Forget();
    folder_ = folder;
    if (queue_ < 0) queue_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (queue_ < 0 || folder.empty()) return false;
    watch_ = inotify_add_watch(queue_, folder.c_str(), kEvents | IN_ONLYDIR);
    Changed();  // what was queued before now is not news
    return watch_ >= 0;
}

bool FolderWatch::Changed() {
    if (queue_ < 0 || watch_ < 0) return true;
    alignas(inotify_event) char buffer[4096];
    bool changed = false;
    for (;;) {
        const ssize_t got = read(queue_, buffer, sizeof buffer);
        if (got <= 0) break;  // EAGAIN: nothing more queued
        for (ssize_t at = 0; at < got;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            at += ssize_t(sizeof(inotify_event) + event.len);
            if (event.wd != watch_ && !(event.mask & IN_Q_OVERFLOW)) continue;  // an old watch's leftovers
            changed = true;
            // The folder itself went away (or events were lost): nothing more will be heard from it.
            if (event.mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_Q_OVERFLOW)) Forget();
        }
    }
    return changed || watch_ < 0;
}

}  // namespace engine
