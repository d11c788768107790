#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/RoutineScheduler.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// Owns every object of the running game and drives the component lifecycle: activation,
// per-frame passes, routines and deferred destruction.
class World {
  public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World* current();
    static void SetCurrent(World* world);

    GameObject* CreateObject(std::string name, Transform* parent);
    void RequestDestroy(GameObject* object);
    void RequestDestroy(Component* component);
    void MarkSurvivor(GameObject* object);

    // While a batch is open, Awake and OnEnable wait until it closes, so that a scene builder can
    // set up fields first. Batches nest.
    void BeginBatch();
    void EndBatch();
    bool batching() const { return batchDepth_ > 0; }

    // Lifecycle entry points used by GameObject, Component and Transform.
    void OnComponentAdded(Component* component);
    void OnActiveFlagChanged(GameObject* object);
    void OnParentChanged(GameObject* object, bool wasActive);
    void OnComponentEnabledChanged(Component* component);
    bool IsTraversingHierarchy() const { return !traversalRoots_.empty(); }
    bool IsInTraversal(const Transform* t) const;
    void DeferReparent(Transform* child, Transform* parent, bool worldPositionStays);

    // Frame passes, in the order the engine calls them.
    void RunPendingStarts();
    void FixedUpdatePass();
    void UpdatePass();
    void LateUpdatePass();
    void EndOfFrame();  // destroys what was destroyed this frame, applies deferred re-parents

    // Scene change: destroy everything that does not survive loads, now.
    void DestroyNonSurvivors();
    void DestroyEverything();

    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> FindAll(const std::function<bool(const GameObject&)>& match) const;
    std::vector<GameObject*> Roots() const;
    int RootIndex(const GameObject* object) const;
    size_t ObjectCount() const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;

    RoutineScheduler& routines() { return routines_; }
    // Moves on whenever a component is added, removed, enabled, disabled, activated, deactivated
    // or destroyed: what a cache of the scene's components checks.
    uint64_t membersVersion() const { return lookupVersion_; }
    // Unique to this world for the whole run, unlike its address: for caches kept outside it.
    uint64_t serial() const { return serial_; }

  private:
    void Propagate(GameObject* root);
    void Activate(Component* c);
    void Deactivate(Component* c);
    void CallEnable(Component* c);
    void CallDisable(Component* c);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    void Collect(GameObject* root, std::vector<GameObject*>& out) const;

    // The components whose type overrides a per-frame pass's hook, with their places in
    // components_, made again whenever components_ changes. Whether one is enabled, active or
    // being destroyed is asked as the pass reaches it.
    struct PassList {
        uint64_t version = 0;
        std::vector<std::pair<size_t, Component*>> entries;
    };
    void RunPass(PassList& list, bool Component::*runs, void (Component::*hook)());
    PassList fixedUpdateList_, updateList_, lateUpdateList_;
    void CompactLists();

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null once destroyed
    std::vector<Component*> components_;                // creation order; null once destroyed
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingAwake_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    struct Reparent {
        Transform* child;
        Transform* parent;
        bool worldPositionStays;
    };
    std::vector<Reparent> pendingReparents_;
    std::vector<const Transform*> traversalRoots_;
    RoutineScheduler routines_;
    uint64_t nextObjectId_ = 1;
    uint64_t nextComponentId_ = 1;
    int batchDepth_ = 0;
    bool needsCompaction_ = false;

    // What FindObjectsOfType found, kept until the version moves on. Everything that adds,
    // removes, enables, disables, activates or destroys a component moves it: the UI and the
    // cameras look for their kind every frame, and a scene holds thousands of components.
    struct Found {
        uint64_t version = 0;
        std::vector<void*> items;  // each a T* of the type looked for
    };
    // Every component of one type looked for, in creation order, whatever its state: components
    // made since the last look are cast once, so that a changed state refilters only these.
    struct OfType {
        uint64_t scannedId = 0;  // components up to this creation id have been cast
        std::vector<std::pair<Component*, void*>> members;
        Found found[2];  // by includeInactive
        // Classes found not to be of the type: a scene holds thousands of components of a few
        // dozen classes, and a failed cast walks the whole class tree.
        std::unordered_set<const std::type_info*> otherClasses;
    };
    static size_t NewTypeSlot();
    template <typename T>
    static size_t TypeSlot();
    mutable std::vector<std::unique_ptr<OfType>> ofType_;  // by TypeSlot
    void ForgetMember(Component* c);
    template <typename T>
    const std::vector<void*>& FoundOfType(bool includeInactive) const;
    uint64_t lookupVersion_ = 1;
    uint64_t serial_;
    uint64_t listVersion_ = 1;  // moves on when components_ gains, loses or moves an entry
    void MembersChanged() { ++lookupVersion_; }
    void ListChanged() {
        ++listVersion_;
        ++lookupVersion_;
    }
};

}  // namespace engine

#include "platform/GameObject.h"

namespace engine {

template <typename T>
size_t World::TypeSlot() {
    static const size_t slot = NewTypeSlot();
    return slot;
}

template <typename T>
const std::vector<void*>& World::FoundOfType(bool includeInactive) const {
    const size_t slot = TypeSlot<T>();
    if (slot >= ofType_.size()) ofType_.resize(slot + 1);
    if (!ofType_[slot]) ofType_[slot] = std::make_unique<OfType>();
    OfType& of = *ofType_[slot];
    const uint64_t newest = nextComponentId_ - 1;
    if (of.scannedId < newest) {
        // components_ is in creation order: the ones not cast yet are at its end.
        size_t first = components_.size();
        while (first > 0 && (!components_[first - 1] || components_[first - 1]->creationId_ > of.scannedId))
            --first;
        for (size_t i = first; i < components_.size(); ++i) {
            Component* c = components_[i];
            if (!c) continue;
            const Component& component = *c;
            const std::type_info* cls = &typeid(component);
            if (of.otherClasses.count(cls)) continue;
            if (auto* t = dynamic_cast<T*>(c))
                of.members.emplace_back(c, t);
            else
                of.otherClasses.insert(cls);
        }
        of.scannedId = newest;
    }
    Found& found = of.found[includeInactive ? 1 : 0];
    if (found.version != lookupVersion_) {
        found.items.clear();
        for (const auto& [c, t] : of.members)
            if (!c->destroyRequested() && (includeInactive || c->isActiveAndEnabled()))
                found.items.push_back(t);
        found.version = lookupVersion_;
    }
    return found.items;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    const std::vector<void*>& items = FoundOfType<T>(includeInactive);
    std::vector<T*> out;
    out.reserve(items.size());
    for (void* item : items) out.push_back(static_cast<T*>(item));
    return out;
}

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
    // The first of the kept list: skills and stages ask every frame.
    const std::vector<void*>& items = FoundOfType<T>(includeInactive);
    return items.empty() ? nullptr : static_cast<T*>(items.front());
}

}  // namespace engine
