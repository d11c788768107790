#pragma once

#include <cstdint>
#include <map>

#include "platform/EngineSystem.h"
#include "platform/MathTypes.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class GameObject;
struct Touch;

// Turns the frame's touches into pointer events on the UI: the top-most raycast target under a
// finger takes it (later siblings over earlier ones, higher canvases over lower ones); a release
// over the object that took the press clicks it, unless a drag on another object took over. It also
// answers Input::IsPointerOverUI. Every engine has one.
class EventSystem : public EngineSystem {
  public:
    static constexpr float kDragThreshold = 10;  // logical pixels

    EventSystem();
    ~EventSystem() override;
    int order() const override { return -100; }
    void OnUpdate() override;
    void OnSceneUnloading() override { pointers_.clear(); }

    // The top widget under a screen point that catches the pointer, or null.
    static GameObject* RaycastTop(Vector2 screen);
    static bool IsOverUi(Vector2 screen) { return RaycastTop(screen) != nullptr; }
    // The object receiving T for a hit on `from`: from itself up through its parents.
    template <typename T>
    static GameObject* FindHandler(GameObject* from);
    template <typename T>
    static T* HandlerOn(GameObject* object);

  private:
    struct Ref {
        GameObject* object = nullptr;
        uint64_t id = 0;
    };
    struct Pointer {
        Ref press, drag;
        Vector2 pressPosition{0}, lastPosition{0};
        bool dragging = false;
        bool eligibleForClick = true;
    };
    static Ref MakeRef(GameObject* o);
    static GameObject* Resolve(const Ref& r);

    void Began(const Touch& t);
    void Moved(const Touch& t);
    void Ended(const Touch& t, bool cancelled);
    PointerEventData Data(const Touch& t, const Pointer& p) const;

    std::map<int, Pointer> pointers_;
};

}  // namespace engine

#include "platform/GameObject.h"

namespace engine {

template <typename T>
T* EventSystem::HandlerOn(GameObject* object) {
    if (!object) return nullptr;
    for (const auto& c : object->components())
        if (!c->destroyRequested() && c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<T*>(c.get())) return h;
    return nullptr;
}

template <typename T>
GameObject* EventSystem::FindHandler(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (HandlerOn<T>(t->gameObject())) return t->gameObject();
    return nullptr;
}

}  // namespace engine
