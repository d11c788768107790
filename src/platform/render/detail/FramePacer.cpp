#include "platform/render/detail/FramePacer.h"

#include <epoxy/gl.h>

#include <cstdint>

namespace engine::detail {
namespace {
// Past this a lost frame is not worth a hang: the game goes on and the next fence catches up.
constexpr uint64_t kWaitLimitNs = 1'000'000'000;
}  // namespace

FramePacer::~FramePacer() {
    for (void* f : fences_) glDeleteSync(static_cast<GLsync>(f));
}

void FramePacer::FramePresented() {
    fences_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();  // the fence must reach the GPU, or waiting on it later could wait for nothing
    while (static_cast<int>(fences_.size()) > kFramesInFlight) {
        auto oldest = static_cast<GLsync>(fences_.front());
        fences_.pop_front();
        if (oldest) glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitLimitNs);
        glDeleteSync(oldest);
    }
}

int FramePacer::unfinishedFrames() const {
    int unfinished = 0;
    for (void* f : fences_) {
        GLint status = GL_SIGNALED;
        glGetSynciv(static_cast<GLsync>(f), GL_SYNC_STATUS, 1, nullptr, &status);
        if (status != GL_SIGNALED) ++unfinished;
    }
    return unfinished;
}

}  // namespace engine::detail
