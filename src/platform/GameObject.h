/*
 * Defines the scene node and the templates that add and look up its components. AddComponent
 * builds a component, records which update passes its type takes part in and hands it to the
 * object and its world. The lookups walk the component list, and for children or parents the
 * transform tree, skipping components whose destruction was requested. Pointers they return are
 * not owning: the object keeps each component in a unique_ptr.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace engine {

class Component;
class World;

// A named node of the scene: a transform, a tag, a physics layer, an active flag and components.
// Created with GameObject::Create into the current world, which owns it.
class GameObject : public Object {
  public:
    std::string name;
    std::string tag = "Untagged";

    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Deferred to the end of the frame; children go with their parent.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Only for root objects: they keep living when another scene opens.
    static void DontDestroyOnLoad(GameObject* object);
    // The first active object with this name, in creation order.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World* world() const { return world_; }

    int layer() const { return layer_; }
    // Changes this object only; children keep their layers.
    void SetLayer(int layer) { layer_ = layer; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    // The object's own switch, which can be on while an inactive parent keeps the object off;
    // activeInHierarchy tells whether it is really active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyRequested() const { return destroyRequested_; }
    bool survivesSceneLoad() const { return survivesLoad_; }
    uint64_t creationId() const { return creationId_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Unlike the lookups, this includes components already marked for destruction. Adding a
    // component can reallocate the vector, so do not add any while iterating over it.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class World;
    friend class Transform;
    // Private, so that objects come from the world and not from a bare new; code outside calls
    // Create.
    GameObject(World* world, std::string name);
    void AttachComponent(std::unique_ptr<Component> component);

    World* world_;
    // Held by value and constructed with this object's address, so a GameObject has to stay where
    // it was built.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t creationId_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool survivesLoad_ = false;
    bool pendingFree_ = false;  // destroyed; freed in the end-of-frame sweep
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    // The object is built before it has an owner, so T's constructor cannot reach its GameObject
    // or sibling components.
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Component* base = raw;  // the world's passes hold only the components whose type has work there
    base->runsUpdate_ = !InheritsBaseUpdate<T>;
    base->runsFixedUpdate_ = !InheritsBaseFixedUpdate<T>;
    base->runsLateUpdate_ = !InheritsBaseLateUpdate<T>;
    // The flags above must be set by now, because attaching passes the component on to the world.
    AttachComponent(std::move(component));
    return raw;
}

// Returns the first match in the order of attachment. The dynamic_cast lets T be a base class or
// an interface as well as the exact type.
template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->destroyRequested())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyRequested())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

// Searches depth first, starting with this object: with children B and D, and C under B, the order
// is self, B, C, D. Unless includeInactive is set, an inactive object ends the search of its whole
// branch.
template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children())
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* own : GetComponents<T>()) out.push_back(own);
    for (Transform* child : transform_.children()) {
        // Each level returns its own list, which is appended after this object's matches, so
        // results keep the order that GetComponentInChildren searches in.
        auto sub = child->gameObject()->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

// Starts at this object and climbs to the root, so the nearest match wins. Inactive objects are
// searched too.
template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

// Defined here because it needs the full GameObject. It relies on owner_, which AttachComponent
// sets, so it is not for use in a component's constructor.
template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
