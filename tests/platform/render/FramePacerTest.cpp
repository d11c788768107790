#include "platform/render/detail/FramePacer.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "support/RenderWindowTest.h"

namespace engine::detail {
namespace {

using FramePacerTest = testing_support::RenderWindowTest;

// A driver that does not wait at swap lets the game queue frames far faster than a software
// rasteriser draws them; each queued frame holds its binned scene in memory.
TEST_F(FramePacerTest, TheCpuStaysAtMostOneFrameAheadOfTheGpu) {
    FramePacer pacer;
    for (int frame = 0; frame < 6; ++frame) {
        for (int i = 0; i < 300; ++i) {  // cheap to ask for, slow to rasterise
            glClearColor(float(i % 2), 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        pacer.FramePresented();
        EXPECT_LE(pacer.unfinishedFrames(), FramePacer::kFramesInFlight) << "after frame " << frame;
    }
}

}  // namespace
}  // namespace engine::detail
