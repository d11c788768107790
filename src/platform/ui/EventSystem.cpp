/*
 * Each frame OnUpdate hands every touch by its phase to Began, Moved or Ended, which call the
 * handler interfaces found on the objects under the finger. The three share one Pointer record per
 * finger in pointers_: Began stores it, Moved updates it and Ended takes it out, so a finger
 * without a record is ignored. Between frames objects are kept as a Ref and go through Resolve
 * before a handler on them is called.
 */
#include "platform/ui/EventSystem.h"

#include "platform/Input.h"
#include "platform/VectorMath.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace engine {

namespace {
const EventSystem* g_answering = nullptr;  // the one whose query InputDriver holds
}

EventSystem::EventSystem() {
    g_answering = this;
    InputDriver::SetPointerOverUiQuery([](Vector2 p) { return IsOverUi(p); });
}

EventSystem::~EventSystem() {
    if (g_answering != this) return;  // a newer engine's event system answers now
    g_answering = nullptr;
    InputDriver::SetPointerOverUiQuery(nullptr);
}

GameObject* EventSystem::RaycastTop(Vector2 screen) {
    // Layout groups move their children, so they run first and the hit test sees the rectangles
    // they leave.
    HorizontalLayoutGroup::ApplyAll();
    auto canvases = Canvas::SortedRoots();
    // Both walks go backwards, since what comes last lies on top.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const std::vector<Graphic*>& graphics = (*c)->Graphics();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic* graphic = *g;
            if (!graphic->raycastTarget || !graphic->Raycast(screen)) continue;
            // A graphic whose groups let the pointer through is skipped, not the end of the
            // search, so a widget beneath can still take the hit.
            if (!CanvasGroup::Combined(graphic->gameObject()).blocksRaycasts) continue;
            return graphic->gameObject();
        }
    }
    return nullptr;
}

// The creation id goes with the pointer because a new object can be given the address of a
// destroyed one.
EventSystem::Ref EventSystem::MakeRef(GameObject* o) {
    return o ? Ref{o, o->creationId()} : Ref{};
}

GameObject* EventSystem::Resolve(const Ref& r) {
    // The object may have been destroyed since the press: look it up instead of trusting the pointer.
    World* world = World::current();
    if (!r.object || !world) return nullptr;
    // Only addresses are compared here; r.object is not dereferenced, as it may dangle.
    auto found =
        world->FindAll([&](const GameObject& g) { return &g == r.object && g.creationId() == r.id; });
    return found.empty() ? nullptr : found.front();
}

PointerEventData EventSystem::Data(const Touch& t, const Pointer& p) const {
    PointerEventData e;
    e.pointerId = t.fingerId;
    e.position = t.position;
    e.pressPosition = p.pressPosition;
    // The delta is measured from lastPosition, so build the event before lastPosition is moved on.
    e.delta = t.position - p.lastPosition;
    e.pointerPress = p.press.object;
    e.dragging = p.dragging;
    return e;
}

void EventSystem::OnUpdate() {
    for (const Touch& t : Input::touches()) {
        switch (t.phase) {
            case TouchPhase::Began:
                Began(t);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Moved(t);
                break;
            case TouchPhase::Ended:
                Ended(t, false);
                break;
            case TouchPhase::Canceled:
                Ended(t, true);
                break;
        }
    }
}

void EventSystem::Began(const Touch& t) {
    Pointer p;
    p.pressPosition = p.lastPosition = t.position;
    GameObject* hit = RaycastTop(t.position);
    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    // An object that only handles clicks still becomes the press, or Ended would have nothing to
    // match the release against.
    if (!press) press = FindHandler<IPointerClickHandler>(hit);
    p.press = MakeRef(press);
    p.drag = MakeRef(FindHandler<IDragHandler>(hit));
    PointerEventData e = Data(t, p);
    e.pointerCurrentRaycast = hit;
    pointers_[t.fingerId] = p;
    if (auto* h = HandlerOn<IPointerDownHandler>(press)) h->OnPointerDown(e);
}

void EventSystem::Moved(const Touch& t) {
    auto it = pointers_.find(t.fingerId);
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    GameObject* drag = Resolve(p.drag);
    if (drag && !p.dragging) {
        auto* dh = HandlerOn<IDragHandler>(drag);
        // From a press at (100, 100) a drag starts at (106, 108), exactly 10 away. A handler that
        // opts out starts at the first movement.
        float threshold = dh && !dh->useDragThreshold() ? 0.0f : kDragThreshold;
        // The second test matters for a zero threshold, which a finger at rest would also meet.
        if (Vec2::Distance(t.position, p.pressPosition) >= threshold && t.position != p.pressPosition) {
            p.dragging = true;
            PointerEventData e = Data(t, p);
            if (auto* h = HandlerOn<IBeginDragHandler>(drag)) h->OnBeginDrag(e);
            if (Resolve(p.press) != drag) {
                // A drag elsewhere (a scroll area under a button) takes the pointer: no click.
                if (auto* up = HandlerOn<IPointerUpHandler>(Resolve(p.press))) up->OnPointerUp(e);
                // With the press cleared, Ended cannot send OnPointerUp a second time.
                p.eligibleForClick = false;
                p.press = {};
            }
        }
    }
    // On the frame a drag begins lastPosition is still the old one, so OnBeginDrag is followed at
    // once by the first OnDrag.
    if (p.dragging && drag && t.position != p.lastPosition)
        if (auto* h = HandlerOn<IDragHandler>(drag)) h->OnDrag(Data(t, p));
    p.lastPosition = t.position;
}

void EventSystem::Ended(const Touch& t, bool cancelled) {
    auto it = pointers_.find(t.fingerId);
    if (it == pointers_.end()) return;
    Pointer p = it->second;
    pointers_.erase(it);
    if (t.position != p.lastPosition) {
        // The last move and the release can arrive in the same frame.
        Touch moved = t;
        moved.phase = TouchPhase::Moved;
        // Moved finds its record by finger, so it is put back for the call and read again
        // afterwards with any drag that just began.
        pointers_[t.fingerId] = p;
        Moved(moved);
        p = pointers_[t.fingerId];
        pointers_.erase(t.fingerId);
    }
    PointerEventData e = Data(t, p);
    GameObject* press = Resolve(p.press);
    GameObject* hit = RaycastTop(t.position);
    e.pointerCurrentRaycast = hit;
    if (auto* up = HandlerOn<IPointerUpHandler>(press)) up->OnPointerUp(e);
    // The nearest click handler under the release must be the pressed object itself. A cancelled
    // touch gets no click but still gets its OnPointerUp and OnEndDrag.
    if (!cancelled && p.eligibleForClick && press && FindHandler<IPointerClickHandler>(hit) == press)
        if (auto* h = HandlerOn<IPointerClickHandler>(press)) h->OnPointerClick(e);
    if (p.dragging)
        if (auto* h = HandlerOn<IEndDragHandler>(Resolve(p.drag))) h->OnEndDrag(e);
}

}  // namespace engine
