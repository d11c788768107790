/*
 * Checks how VelkPointer reports touches, frame by frame. The harness queues a press, move or
 * release, and the following Step() makes it visible, so each check comes after a step. Down and
 * up last for one frame, and held and moved exclude each other.
 */
#include <gtest/gtest.h>

#include "mechanics/VelkPointer.h"
#include "platform/Harness.h"
#include "platform/Input.h"

namespace {

class VelkPointerTest : public ::testing::Test {
  protected:
    engine::Harness h;
};

TEST_F(VelkPointerTest, WithNoFingerNothingIsUpOrDown) {
    h.Step();
    EXPECT_FALSE(VelkPointer::IsPointerUp());
    EXPECT_FALSE(VelkPointer::IsPointerDown());
    // Without a touch, the id and the position both read as zero.
    EXPECT_EQ(VelkPointer::PointID(), 0);
    EXPECT_EQ(VelkPointer::PointerPosition(), engine::Vector2(0));
}

TEST_F(VelkPointerTest, AFingerIsDownThenHeldThenMovedThenUpForOneFrame) {
    h.Press({100, 200});
    h.Step();
    EXPECT_TRUE(VelkPointer::IsPointerDown());
    EXPECT_FALSE(VelkPointer::IsPointerUp());
    EXPECT_EQ(VelkPointer::PointerPosition(), engine::Vector2(100, 200));

    // A frame with no new input turns the fresh press into a held one.
    h.Step();
    EXPECT_TRUE(VelkPointer::IsPointerHeld());
    EXPECT_FALSE(VelkPointer::IsPointerDown());

    h.MoveTo({120, 200});
    h.Step();
    EXPECT_TRUE(VelkPointer::IsPointerMoved());
    EXPECT_FALSE(VelkPointer::IsPointerHeld());

    h.Release();
    h.Step();
    EXPECT_TRUE(VelkPointer::IsPointerUp());

    h.Step();
    EXPECT_FALSE(VelkPointer::IsPointerUp());
}

TEST_F(VelkPointerTest, UpOnlyWhenTheLastOfSeveralFingersLifts) {
    h.Press({100, 200}, 0);
    h.Press({500, 900}, 1);
    h.Step(2);
    // Finger 1 lifts while finger 0 stays down, so this release must not yet count as up.
    h.Release(1);
    h.Step();
    EXPECT_FALSE(VelkPointer::IsPointerUp());
    h.Release(0);
    h.Step();
    EXPECT_TRUE(VelkPointer::IsPointerUp());
}

TEST_F(VelkPointerTest, ACancelledTouchCountsAsLifted) {
    h.Press({100, 200});
    h.Step(2);
    engine::InputDriver::FingerCancel(0);
    h.Step();
    EXPECT_TRUE(VelkPointer::IsPointerUp());
}

}  // namespace
