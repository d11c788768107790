#pragma once

#include <functional>
#include <vector>

#include "platform/MathTypes.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0};
    Vector2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
    float deltaTime = 0;
    int tapCount = 1;
};

enum class KeyCode {
    None,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count
};

// Touches, mouse and keys as sampled once at the start of each frame. Positions are logical
// pixels of the 1080 x 1920 portrait screen, origin bottom left, y up. The mouse's left button is
// finger 0; "mouse button up" is reported only in the frame the last finger lifts.
class Input {
  public:
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();

    // Asks the UI whether the pointer (or a given finger) is over an interactive widget.
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(int fingerId);
};

// Raw input: the window front-end, tests and the autoplay bot feed it; the engine samples it once
// a frame. Events between two samples keep their order; a press and release inside one frame still
// produce a Began frame followed by an Ended frame.
class InputDriver {
  public:
    static void FingerDown(int fingerId, Vector2 position);
    static void FingerMove(int fingerId, Vector2 position);
    static void FingerUp(int fingerId);
    static void FingerCancel(int fingerId);
    static void PointerHover(Vector2 position);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void ReleaseAll();

    using PointerOverUiQuery = std::function<bool(Vector2 position)>;
    static void SetPointerOverUiQuery(PointerOverUiQuery query);

    static bool IsFingerDown(int fingerId);
    static void Reset();
    static void SampleFrame(float deltaTime);  // called by the engine at the start of a frame
};

}  // namespace engine
