/*
 * Buffers raw finger, pointer and key events as they arrive and turns them into one snapshot per
 * frame. InputDriver's event methods change only the raw side of a single shared state;
 * SampleFrame then derives touches, mouse and keys from it, and Input's queries read the result.
 * Queries therefore give the same answer all frame, and an event shows up only after the next
 * sample. Nothing locks the state, so feeding, sampling and querying must not overlap across
 * threads.
 */
#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <map>

namespace engine {
namespace {

// A finger's entry outlives its lift: it stays in the map until a sample has reported the end, so
// a quick tap isn't lost.
struct Finger {
    Vector2 position{0};
    // Position at the previous sample; the frame's delta is measured from here, however many moves
    // came in between.
    Vector2 lastSampled{0};
    bool down = false;
    bool seen = false;       // reported as Began already
    bool endQueued = false;  // lifted (or cancelled) since the last sample
    bool cancelled = false;
};

// keys is the live state; keysNow and keysPrev are the last two samples, whose difference gives
// the down and up edges.
struct InputState {
    std::map<int, Finger> fingers;
    std::vector<Touch> touches;
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keys{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keysNow{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keysPrev{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> pressedSinceSample{};
    Vector2 hover{0};
    Vector2 mouse{0};
    bool mouseDown = false, mouseDownPrev = false;
    InputDriver::PointerOverUiQuery overUi;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
InputState& State() {
    static InputState state;
    return state;
}

// No range check: the key must be below KeyCode::Count, the size of the key arrays.
size_t Index(KeyCode k) {
    return static_cast<size_t>(k);
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    auto& t = State().touches;
    // An index out of range yields a default Touch, whose phase is Began, so check touchCount
    // first.
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[index];
}

// The reference is to the live list, which the next SampleFrame clears and refills.
const std::vector<Touch>& Input::touches() {
    return State().touches;
}

bool Input::GetMouseButton(int button) {
    return button == 0 && State().mouseDown;
}
bool Input::GetMouseButtonDown(int button) {
    auto& s = State();
    return button == 0 && s.mouseDown && !s.mouseDownPrev;
}
bool Input::GetMouseButtonUp(int button) {
    auto& s = State();
    return button == 0 && !s.mouseDown && s.mouseDownPrev;
}
Vector3 Input::mousePosition() {
    auto& s = State();
    return {s.mouse.x, s.mouse.y, 0};
}

bool Input::GetKey(KeyCode key) {
    return State().keysNow[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    auto& s = State();
    return s.keysNow[Index(key)] && !s.keysPrev[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    auto& s = State();
    return !s.keysNow[Index(key)] && s.keysPrev[Index(key)];
}
bool Input::anyKeyDown() {
    auto& s = State();
    // Starts at 1 to skip KeyCode::None.
    for (size_t i = 1; i < s.keysNow.size(); ++i)
        if (s.keysNow[i] && !s.keysPrev[i]) return true;
    return GetMouseButtonDown(0);
}

bool Input::IsPointerOverUI() {
    auto& s = State();
    return s.overUi && s.overUi(s.mouse);
}

bool Input::IsPointerOverUI(int fingerId) {
    auto& s = State();
    // Lifted fingers still count in the frame that reports their end; an id with no touch this
    // frame gives false.
    for (auto& t : s.touches)
        if (t.fingerId == fingerId) return s.overUi && s.overUi(t.position);
    return false;
}

void InputDriver::FingerDown(int id, Vector2 position) {
    auto& f = State().fingers[id];
    // A repeated down without a lift is treated as a move.
    if (f.down) {
        f.position = position;
        return;
    }
    if (f.seen && f.endQueued) {
        // Lifted and pressed again before the engine saw the lift: report the lift first by
        // keeping this press for the frame after.
        f.position = position;
        f.down = true;
        return;
    }
    f = Finger{};
    f.position = f.lastSampled = position;
    f.down = true;
}

void InputDriver::FingerMove(int id, Vector2 position) {
    auto& fingers = State().fingers;
    auto it = fingers.find(id);
    if (it == fingers.end() || !it->second.down) return;
    it->second.position = position;
}

void InputDriver::FingerUp(int id) {
    auto& fingers = State().fingers;
    auto it = fingers.find(id);
    // Only a finger that is down can queue an end, so a stray or second lift does nothing.
    if (it == fingers.end() || !it->second.down) return;
    it->second.down = false;
    it->second.endQueued = true;
}

void InputDriver::FingerCancel(int id) {
    auto& fingers = State().fingers;
    auto it = fingers.find(id);
    if (it == fingers.end() || !it->second.down) return;
    it->second.down = false;
    it->second.endQueued = true;
    it->second.cancelled = true;
}

void InputDriver::PointerHover(Vector2 position) {
    State().hover = position;
}

void InputDriver::KeyDown(KeyCode key) {
    auto& s = State();
    s.keys[Index(key)] = true;
    s.pressedSinceSample[Index(key)] = true;
}

void InputDriver::KeyUp(KeyCode key) {
    State().keys[Index(key)] = false;
}

void InputDriver::ReleaseAll() {
    for (auto& [id, f] : State().fingers) FingerUp(id);
    auto& s = State();
    s.keys.fill(false);
}

// An empty query makes both IsPointerOverUI forms return false.
void InputDriver::SetPointerOverUiQuery(PointerOverUiQuery query) {
    State().overUi = std::move(query);
}

// Reads the raw state, so it can differ from the sampled touches until the next sample.
bool InputDriver::IsFingerDown(int id) {
    auto& fingers = State().fingers;
    auto it = fingers.find(id);
    return it != fingers.end() && it->second.down;
}

void InputDriver::Reset() {
    // The UI query is wiring rather than input, so it is carried across the reset.
    auto query = std::move(State().overUi);
    State() = InputState{};
    State().overUi = std::move(query);
}

void InputDriver::SampleFrame(float dt) {
    auto& s = State();
    s.touches.clear();
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        Finger& f = it->second;
        Touch t;
        t.fingerId = it->first;
        t.deltaTime = dt;
        if (!f.seen) {
            // New finger: Began, even when it already lifted again this frame.
            t.phase = TouchPhase::Began;
            t.position = f.position;
            // Moves before the first report are folded into the start: down at x 10, moved to 14,
            // gives Began at 14 with zero delta; a later move to 20 gives a delta of 6. A queued
            // end is left for the next sample.
            f.lastSampled = f.position;
            f.seen = true;
            s.touches.push_back(t);
            ++it;
            continue;
        }
        if (f.endQueued) {
            t.phase = f.cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
            t.position = f.position;
            t.deltaPosition = f.position - f.lastSampled;
            s.touches.push_back(t);
            if (f.down) {
                // Pressed again after the lift: a fresh finger next frame.
                Vector2 p = f.position;
                f = Finger{};
                f.position = f.lastSampled = p;
                f.down = true;
                ++it;
            } else {
                // erase returns the following entry, which keeps the loop valid while removing.
                it = s.fingers.erase(it);
            }
            continue;
        }
        t.position = f.position;
        t.deltaPosition = f.position - f.lastSampled;
        t.phase = t.deltaPosition == Vector2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
        f.lastSampled = f.position;
        s.touches.push_back(t);
        ++it;
    }
    std::sort(s.touches.begin(), s.touches.end(),
              [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });

    s.mouseDownPrev = s.mouseDown;
    bool anyDown = false;
    // Ending touches don't hold the button, so it goes up in the frame the last finger's end is
    // reported.
    for (auto& t : s.touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) anyDown = true;
    s.mouseDown = anyDown;
    // The lowest finger id drives the mouse. An ending touch counts too, so button-up is seen at
    // the lift position; hover takes over only once no touches remain.
    if (!s.touches.empty())
        s.mouse = s.touches.front().position;
    else
        s.mouse = s.hover;

    // Must precede the loop that overwrites keysNow, or no key edge would ever show.
    s.keysPrev = s.keysNow;
    for (size_t i = 0; i < s.keys.size(); ++i) {
        // A key pressed and released between two frames still shows as down for one frame.
        s.keysNow[i] = s.keys[i] || s.pressedSinceSample[i];
        s.pressedSinceSample[i] = false;
    }
}

}  // namespace engine
