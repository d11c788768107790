/*
 * Owns the game objects and drives the life of their components from Awake to OnDestroy. New
 * components and changes of active state both lead to Activate, which runs Awake and OnEnable,
 * while Start waits in a queue for RunPendingStarts. Destruction is staged: RequestDestroy only
 * sets flags and queues, EndOfFrame runs the final hooks, and CompactLists then frees the objects.
 * Hooks can call back into the world at many points, so the loops here walk snapshots or queues
 * moved out beforehand, and state flags are set before the hook they belong to.
 */
#include "platform/World.h"

#include <algorithm>
#include <atomic>

#include "platform/Log.h"

namespace engine {
namespace {
// Shared by the whole process. A world takes it on construction only when it is empty; SetCurrent
// replaces it unconditionally.
World* g_current = nullptr;

// Marks a subtree as being walked so that re-parenting inside it is refused.
class TraversalGuard {
  public:
    TraversalGuard(std::vector<const Transform*>& roots, const Transform* root) : roots_(roots) {
        roots_.push_back(root);
    }
    // Removes whatever entry is last, so guards must end in reverse order of creation, as scoped
    // locals do.
    ~TraversalGuard() { roots_.pop_back(); }

  private:
    std::vector<const Transform*>& roots_;
};
}  // namespace

World::World() {
    // Serials start at 1 and are not reused, so they tell worlds apart even if a later one lands
    // at the same address.
    static std::atomic<uint64_t> worlds{0};
    serial_ = ++worlds;
    if (!g_current) g_current = this;
}

World::~World() {
    // Runs first, while the members and the current-world pointer are still in place for OnDisable
    // and OnDestroy hooks.
    DestroyEverything();
    if (g_current == this) g_current = nullptr;
}

size_t World::NewTypeSlot() {
    // Counted per process rather than per world, so a slot number means the same thing in every
    // world.
    static std::atomic<size_t> next{0};
    return next++;
}

void World::ForgetMember(Component* c) {
    for (auto& of : ofType_)
        if (of) std::erase_if(of->members, [c](const auto& member) { return member.first == c; });
}

World* World::current() {
    return g_current;
}
void World::SetCurrent(World* world) {
    g_current = world;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* raw = object.get();
    raw->creationId_ = nextObjectId_++;
    objects_.push_back(std::move(object));
    if (parent) {
        // Links both sides directly instead of through SetParent, so the refusal during a
        // hierarchy walk does not apply to new objects. Both links must be set together.
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
        ++Transform::hierarchyChanges_;
        raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    }
    MembersChanged();
    return raw;
}

void World::OnComponentAdded(Component* c) {
    c->creationId_ = nextComponentId_++;
    components_.push_back(c);
    ListChanged();
    // Inside a batch nothing runs yet; EndBatch awakens the component. On an inactive object Awake
    // waits until Propagate switches the object on.
    if (batchDepth_ > 0) {
        pendingAwake_.push_back(c);
        return;
    }
    if (c->owner_->activeInHierarchy()) Activate(c);
}

void World::Activate(Component* c) {
    if (c->destroyRequested_) return;
    // Awake runs once, on the first activation, even when the component itself is disabled.
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Checked after Awake because that hook may have disabled the component or switched its object
    // off.
    if (c->enabled_ && c->owner_->activeInHierarchy()) CallEnable(c);
}

void World::CallEnable(Component* c) {
    if (c->enabledCalled_ || c->destroyRequested_) return;
    // Set before the hook so that a nested call cannot run OnEnable twice; CallDisable clears it
    // the same way, keeping the two hooks paired.
    c->enabledCalled_ = true;
    // startQueued_ prevents a second queue entry when a component is switched off and on again
    // before its Start.
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStart_.push_back(c);
    }
    c->OnEnable();
}

void World::CallDisable(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    c->OnDisable();
}

void World::Deactivate(Component* c) {
    if (!c->awoken_) return;
    CallDisable(c);
    // Routines stop when the object goes inactive; disabling just the component goes through
    // CallDisable and leaves them running.
    routines_.StopAll(c);
}

void World::OnComponentEnabledChanged(Component* c) {
    MembersChanged();
    // For an inactive object the stored flag is enough: Activate reads it when the object comes
    // on.
    if (!c->awoken_ || !c->owner_->activeInHierarchy()) return;
    if (c->enabled_)
        CallEnable(c);
    else
        CallDisable(c);
}

void World::Collect(GameObject* root, std::vector<GameObject*>& out) const {
    // Parents are listed before their children. Propagate depends on this, since each object reads
    // its parent's already updated flag.
    out.push_back(root);
    for (Transform* child : root->transform_.children()) Collect(child->gameObject(), out);
}

void World::Propagate(GameObject* root) {
    std::vector<GameObject*> subtree;
    Collect(root, subtree);
    // Keeps re-parenting out of the subtree while hooks run, so the collected order stays true to
    // the hierarchy.
    TraversalGuard guard(traversalRoots_, &root->transform_);
    for (GameObject* o : subtree) {
        if (o->destroyRequested_ && o != root) continue;
        Transform* parent = o->transform_.parent();
        bool parentActive = !parent || parent->gameObject()->activeInHierarchy_;
        bool now = o->activeSelf_ && parentActive;
        // An object whose own switch is off stays inactive when its parent comes on, so neither it
        // nor its descendants get hooks.
        if (now == o->activeInHierarchy_) continue;
        // Written before the hooks run, so they and nested calls see the new state.
        o->activeInHierarchy_ = now;
        MembersChanged();
        // A hook may add components; walk the list as it was.
        std::vector<Component*> comps;
        comps.reserve(o->components_.size());
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (!o->activeInHierarchy_ && now) break;  // a hook switched the object off again
            if (now) {
                if (batchDepth_ > 0 && !c->awoken_) continue;  // EndBatch awakens it
                Activate(c);
            } else {
                Deactivate(c);
            }
        }
    }
}

bool World::IsInTraversal(const Transform* t) const {
    for (const Transform* root : traversalRoots_)
        if (t->IsChildOf(root)) return true;
    return false;
}

void World::OnActiveFlagChanged(GameObject* object) {
    Propagate(object);
}

void World::OnParentChanged(GameObject* object, bool wasActive) {
    Transform* parent = object->transform_.parent();
    // A root has no parent to hold it back, so only its own switch counts.
    bool now = object->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (now != wasActive) {
        // Propagate compares against the cached flag, which still holds the old state.
        Propagate(object);
    }
}

void World::DeferReparent(Transform* child, Transform* parent, bool worldPositionStays) {
    pendingReparents_.push_back({child, parent, worldPositionStays});
}

void World::BeginBatch() {
    ++batchDepth_;
}

void World::EndBatch() {
    // A call without a matching BeginBatch is ignored, and in nested batches only the outermost
    // one awakens components.
    if (batchDepth_ == 0) return;
    if (--batchDepth_ > 0) return;
    // Awake + OnEnable per component in creation order; hooks may open new batches or add more.
    while (!pendingAwake_.empty()) {
        // The queue is moved out because hooks may append to it; the outer loop then picks up what
        // they added. Components on inactive objects leave the queue and are awakened by Propagate
        // later.
        auto pending = std::move(pendingAwake_);
        pendingAwake_.clear();
        for (Component* c : pending)
            if (!c->destroyRequested_ && c->owner_->activeInHierarchy()) Activate(c);
    }
}

void World::RunPendingStarts() {
    // A Start that brings in new components gets their Start run within this same call, in a
    // further round.
    while (!pendingStart_.empty()) {
        auto pending = std::move(pendingStart_);
        pendingStart_.clear();
        // The queue is in order of enabling, which can differ from creation order.
        std::sort(pending.begin(), pending.end(),
                  [](Component* a, Component* b) { return a->creationId_ < b->creationId_; });
        for (Component* c : pending) {
            // Cleared before the checks so that a component skipped as inactive can be queued
            // again.
            c->startQueued_ = false;
            if (c->started_ || c->destroyRequested_) continue;
            if (!c->isActiveAndEnabled()) continue;  // queued again by its next OnEnable
            c->started_ = true;
            c->Start();
        }
    }
}

void World::FixedUpdatePass() {
    RunPass(fixedUpdateList_, &Component::runsFixedUpdate_, &Component::FixedUpdate);
}

void World::UpdatePass() {
    RunPass(updateList_, &Component::runsUpdate_, &Component::Update);
}

void World::LateUpdatePass() {
    RunPass(lateUpdateList_, &Component::runsLateUpdate_, &Component::LateUpdate);
}

// Calls hook on every started, enabled component in creation order, as a walk over
// components_ would, without visiting the ones whose type leaves the hook empty. Once a hook
// adds or removes components the rest of the pass walks components_ itself.
void World::RunPass(PassList& list, bool Component::*runs, void (Component::*hook)()) {
    // Evaluated right before each call, since an earlier hook in the pass may have disabled or
    // destroyed a later component. Null stands for one already removed.
    auto due = [runs](const Component* c) {
        return c && c->*runs && c->started_ && !c->destroyRequested_ && c->isActiveAndEnabled();
    };
    // The filtered list is rebuilt only after components_ has changed, and it remembers each
    // entry's index there for the fallback below.
    if (list.version != listVersion_) {
        list.entries.clear();
        for (size_t i = 0; i < components_.size(); ++i)
            if (components_[i] && components_[i]->*runs) list.entries.emplace_back(i, components_[i]);
        list.version = listVersion_;
    }
    for (size_t k = 0; k < list.entries.size(); ++k) {
        // Copied out of the list, because the hook could lead to the entries being rebuilt.
        const auto [index, c] = list.entries[k];
        if (due(c)) (c->*hook)();
        if (list.version == listVersion_) continue;
        // If the hook at index 4 adds a component, the pass resumes at index 5 of the full list.
        // DestroyComponentNow leaves a null in place rather than shifting entries, so the index
        // still fits.
        for (size_t i = index + 1; i < components_.size(); ++i)
            if (Component* next = components_[i]; due(next)) (next->*hook)();
        return;
    }
}

void World::RequestDestroy(GameObject* object) {
    if (!object || object->destroyRequested_) return;
    std::vector<GameObject*> subtree;
    Collect(object, subtree);
    // The whole subtree is flagged at once, so lookups and update passes skip it immediately,
    // while OnDisable and OnDestroy wait for EndOfFrame. Only the top object is queued, because
    // DestroyNow collects the rest.
    for (GameObject* o : subtree) {
        o->destroyRequested_ = true;
        for (auto& c : o->components_) c->destroyRequested_ = true;
    }
    MembersChanged();
    pendingDestroy_.push_back(object);
}

void World::RequestDestroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    MembersChanged();
    pendingComponentDestroy_.push_back(component);
}

void World::MarkSurvivor(GameObject* object) {
    if (!object) return;
    // DestroyNonSurvivors looks at roots alone, so the mark would have no effect on a child.
    if (object->transform_.parent()) {
        Log::Warning("Only root objects survive scene loads: '" + object->name + "' is not a root");
        return;
    }
    object->survivesLoad_ = true;
}

void World::DestroyComponentNow(Component* c) {
    GameObject* o = c->owner_;
    if (c->awoken_) {
        // CallDisable does nothing if OnEnable has not run or was already undone.
        if (o->activeInHierarchy()) CallDisable(c);
        c->OnDestroy();
    }
    routines_.StopAll(c);
    auto it = std::find(components_.begin(), components_.end(), c);
    // Nulled rather than erased to keep the indices used by RunPass valid; CompactLists removes
    // the gap.
    if (it != components_.end()) *it = nullptr;
    ListChanged();
    std::erase(pendingStart_, c);
    std::erase(pendingAwake_, c);
    ForgetMember(c);
    auto& list = o->components_;
    // This frees the component, so every other list has to drop its pointer first.
    for (auto i = list.begin(); i != list.end(); ++i)
        if (i->get() == c) {
            list.erase(i);
            break;
        }
    needsCompaction_ = true;
}

void World::DestroyNow(GameObject* object) {
    // Already torn down and only waiting for CompactLists; going on would run OnDestroy twice.
    if (object->pendingFree_) return;
    std::vector<GameObject*> subtree;
    Collect(object, subtree);
    {
        TraversalGuard guard(traversalRoots_, &object->transform_);
        for (GameObject* o : subtree) {
            o->destroyRequested_ = true;
            std::vector<Component*> comps;
            // A copy, since hooks may change the object's own component list.
            for (auto& c : o->components_) comps.push_back(c.get());
            for (Component* c : comps) {
                c->destroyRequested_ = true;
                MembersChanged();
                if (c->awoken_) {
                    if (o->activeInHierarchy_) CallDisable(c);
                    c->OnDestroy();
                }
                routines_.StopAll(c);
            }
        }
    }
    object->transform_.DetachFromParent();
    // Memory is kept until CompactLists, so pointers to these objects can still be read for the
    // rest of EndOfFrame.
    for (GameObject* o : subtree) o->pendingFree_ = true;
    needsCompaction_ = true;
}

void World::EndOfFrame() {
    // Final hooks may request more destruction, so rounds repeat until both queues are empty.
    // Components whose owner went in an earlier round are skipped, having had their hooks in
    // DestroyNow.
    while (!pendingComponentDestroy_.empty() || !pendingDestroy_.empty()) {
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (Component* c : comps)
            if (!c->owner_->pendingFree_) DestroyComponentNow(c);
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (GameObject* o : objects) DestroyNow(o);
    }
    // Applied after destruction so that moves involving a dying object are dropped, and before
    // compaction while both pointers are still readable. A null parent makes the child a root.
    // Moves deferred by hooks during this loop wait for the next call.
    auto reparents = std::move(pendingReparents_);
    pendingReparents_.clear();
    for (auto& r : reparents)
        if (!r.child->gameObject()->destroyRequested_ &&
            (!r.parent || !r.parent->gameObject()->destroyRequested_))
            r.child->SetParent(r.parent, r.worldPositionStays);
    CompactLists();
    routines_.Compact();
}

void World::CompactLists() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    auto freed = [](Component* c) { return !c || c->owner_->pendingFree_; };
    // The component lists are purged before objects_, because the test reads each component's
    // owner, which the last step frees.
    std::erase_if(components_, freed);
    ListChanged();
    std::erase_if(pendingStart_, freed);
    std::erase_if(pendingAwake_, freed);
    for (auto& of : ofType_)
        if (of) std::erase_if(of->members, [&freed](const auto& member) { return freed(member.first); });
    for (auto& o : objects_)
        if (o && o->pendingFree_) {
            // Its relatives are freed in this sweep too; drop the links first.
            o->transform_.children_.clear();
            ++Transform::hierarchyChanges_;
            o->transform_.parent_ = nullptr;
        }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return !p || p->pendingFree_; });
}

void World::DestroyNonSurvivors() {
    // Roots() returns its own list. Finishing with EndOfFrame means the objects are gone on
    // return, and that any other pending destruction and re-parenting is carried out too.
    for (GameObject* root : Roots())
        if (!root->survivesLoad_) RequestDestroy(root);
    EndOfFrame();
}

void World::DestroyEverything() {
    for (GameObject* root : Roots()) RequestDestroy(root);
    EndOfFrame();
    routines_.StopEverything();
}

GameObject* World::Find(std::string_view name) const {
    // Scans in creation order, so the oldest active object wins when names repeat.
    for (auto& o : objects_)
        if (o && !o->destroyRequested_ && o->activeInHierarchy_ && o->name == name) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindAll(const std::function<bool(const GameObject&)>& match) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o && !o->destroyRequested_ && match(*o)) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o && !o->transform_.parent()) out.push_back(o.get());
    return out;
}

int World::RootIndex(const GameObject* object) const {
    int i = 0;
    for (auto& o : objects_) {
        // Children are skipped without being counted, so the index is a position among roots
        // alone; a child or unknown object gives -1.
        if (!o || o->transform_.parent()) continue;
        if (o.get() == object) return i;
        ++i;
    }
    return -1;
}

size_t World::ObjectCount() const {
    // Objects flagged for destruction still count until CompactLists frees them.
    return static_cast<size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return o != nullptr; }));
}

}  // namespace engine
