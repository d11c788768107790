#pragma once

#include "platform/MathTypes.h"

namespace engine {

class GameObject;

// What a pointer handler is told: positions in logical screen pixels.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0};
    Vector2 pressPosition{0};
    Vector2 delta{0};
    GameObject* pointerPress = nullptr;           // the object that took the press
    GameObject* pointerCurrentRaycast = nullptr;  // the top widget under the pointer now
    bool dragging = false;
};

// Components implement these to receive pointer events. The event goes to the first object with a
// handler, from the widget hit upwards through its parents.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
    // False: dragging starts with the first move, not after the usual few pixels.
    virtual bool useDragThreshold() const { return true; }
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
