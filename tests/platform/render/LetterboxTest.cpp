#include <gtest/gtest.h>

#include "platform/window/Letterbox.h"

namespace engine {
namespace {

TEST(LetterboxTest, WindowPixelsMapOntoTheLogicalScreen) {
    struct Case {
        int w, h;
        Vector2 window, logical;
    };
    const Case cases[] = {
        {540, 960, {0, 960}, {0, 0}},        // bottom left: y flipped
        {540, 960, {540, 0}, {1080, 1920}},  // top right
        {540, 960, {270, 480}, {540, 960}},
        {1080, 960, {270, 960}, {0, 0}},  // wide window: bars left and right
        {1080, 960, {540, 480}, {540, 960}},
        {540, 1200, {0, 1080}, {0, 0}},  // tall window: bars top and bottom
    };
    for (const Case& c : cases) {
        Letterbox box(c.w, c.h);
        Vector2 got = box.WindowToLogical(c.window);
        EXPECT_NEAR(got.x, c.logical.x, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(got.y, c.logical.y, 1e-3f) << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace engine
