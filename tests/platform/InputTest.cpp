/*
 * Feeds simulated touches and keys to the input system and checks what Input reports in each
 * frame. Events are sent between steps; Sample then runs one Step and copies the touch and mouse
 * state, so one Sample call is one frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Harness.h"
#include "platform/Input.h"

using namespace engine;

namespace {

struct Frame {
    int touches;
    TouchPhase phase;
    bool down, up, held;
};

class InputTest : public ::testing::Test {
  protected:
    Frame Sample() {
        h.Step();
        // Canceled only fills the field when there is no touch, as GetTouch(0) is not called then.
        Frame f{Input::touchCount(), Input::touchCount() ? Input::GetTouch(0).phase : TouchPhase::Canceled,
                Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::GetMouseButton(0)};
        return f;
    }
    Harness h;
};

TEST_F(InputTest, OneFingerGoesThroughItsPhases) {
    h.Press({100, 200});
    Frame f = Sample();
    EXPECT_EQ(f.phase, TouchPhase::Began);
    EXPECT_TRUE(f.down && f.held && !f.up);
    f = Sample();
    EXPECT_EQ(f.phase, TouchPhase::Stationary);
    EXPECT_FALSE(f.down);
    h.MoveTo({130, 260});
    f = Sample();
    EXPECT_EQ(f.phase, TouchPhase::Moved);
    // (130, 260) less (100, 200) gives (30, 60).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, 60));
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 260, 0));
    h.Release();
    f = Sample();
    // A lifted finger is still listed for the frame in which it ends, and is gone in the next.
    EXPECT_EQ(f.touches, 1);
    EXPECT_EQ(f.phase, TouchPhase::Ended);
    EXPECT_TRUE(f.up && !f.held);
    f = Sample();
    EXPECT_EQ(f.touches, 0);
    EXPECT_FALSE(f.up);
}

TEST_F(InputTest, PointerUpOnlyInTheFrameTheLastFingerLifts) {
    h.Press({10, 10}, 0);
    h.Press({500, 500}, 1);
    Sample();
    h.Release(0);
    Frame f = Sample();
    // Finger 0 is counted in its last frame, while finger 1 keeps the mouse button held.
    EXPECT_EQ(f.touches, 2);
    EXPECT_FALSE(f.up);
    EXPECT_TRUE(f.held);
    f = Sample();
    EXPECT_EQ(f.touches, 1);
    EXPECT_FALSE(f.up);
    h.Release(1);
    f = Sample();
    EXPECT_TRUE(f.up);
    f = Sample();
    EXPECT_FALSE(f.up);
}

TEST_F(InputTest, APressAndReleaseInsideOneFrameIsNotLost) {
    h.Press({10, 10});
    h.Release();
    // Both events came before this one Step: the press is reported now and the release is kept for
    // the next frame.
    Frame f = Sample();
    EXPECT_EQ(f.phase, TouchPhase::Began);
    EXPECT_TRUE(f.down);
    f = Sample();
    EXPECT_EQ(f.phase, TouchPhase::Ended);
    EXPECT_TRUE(f.up);
}

TEST_F(InputTest, KeysReportDownHeldAndUp) {
    InputDriver::KeyDown(KeyCode::Space);
    h.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    h.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    InputDriver::KeyUp(KeyCode::Space);
    h.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, PointerOverUiIsAnsweredByTheUi) {
    // Points above y = 1800 count as UI here, so 1850 is over it and 900 is not.
    InputDriver::SetPointerOverUiQuery([](Vector2 p) { return p.y > 1800; });
    h.Press({540, 1850});
    h.Step();
    EXPECT_TRUE(Input::IsPointerOverUI());
    EXPECT_TRUE(Input::IsPointerOverUI(0));
    h.MoveTo({540, 900});
    h.Step();
    EXPECT_FALSE(Input::IsPointerOverUI());
    // The query was set on InputDriver and not on the fixture's harness, so it is cleared by hand.
    InputDriver::SetPointerOverUiQuery(nullptr);
}

}  // namespace
