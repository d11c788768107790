#pragma once

#include "platform/MathTypes.h"

// The first touch of this frame, as the cable mechanic and the driving input read it.
class VelkPointer {
  public:
    static bool IsPc() { return false; }
    static int PointID();  // 0 with no touch
    static bool IsPointerDown();
    static bool IsPointerMoved();
    // Down and not moved this frame.
    static bool IsPointerHeld();
    // Every touch of this frame ended or was cancelled; false when nothing touches the screen.
    static bool IsPointerUp();
    static engine::Vector2 PointerPosition();  // zero with no touch
    // x and y of the world point under the first touch at depth 0 from the main camera.
    static engine::Vector2 PointerWorldPosition();
};
