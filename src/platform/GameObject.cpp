/*
 * Connects game objects to the world that owns them. Creation and lookups go to the current world,
 * while destruction, activation and scene survival go to the object's own world, which does the
 * actual work. Without a current world, lookups find nothing and Create logs an error and returns
 * null.
 */
#include "platform/GameObject.h"

#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

GameObject::GameObject(World* world, std::string n) : name(std::move(n)), world_(world), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World* world = World::current();
    if (!world) {
        Log::Error("No world to create '" + name + "' in");
        return nullptr;
    }
    return world->CreateObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object) {
    if (object && object->world_) object->world_->RequestDestroy(object);
}

void GameObject::Destroy(Component* component) {
    // The component is reached through its owner, so one that is not attached to an object is
    // ignored, as null is.
    if (component && component->gameObject()) component->gameObject()->world_->RequestDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object && object->world_) object->world_->MarkSurvivor(object);
}

GameObject* GameObject::Find(std::string_view name) {
    World* world = World::current();
    return world ? world->Find(name) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    World* world = World::current();
    if (!world) return {};
    // Objects switched off, by themselves or through a parent, are left out, so FindWithTag skips
    // them too.
    return world->FindAll([tag](const GameObject& o) { return o.activeInHierarchy() && o.tag == tag; });
}

void GameObject::SetActive(bool active) {
    // Setting the same value again does not notify the world.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->OnActiveFlagChanged(this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set and the component stored before the world hears of it, so the world gets
    // one that can already reach its object.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    world_->OnComponentAdded(raw);
}

}  // namespace engine
