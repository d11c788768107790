#pragma once

#include <memory>

namespace engine {

// Base of everything the scene owns. Pointers to objects stay valid until the end of the frame in
// which they are destroyed; hold a Ref to learn whether an object still lives after that.
class Object {
  public:
    Object() : alive_(std::make_shared<bool>(true)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *alive_ = false; }

    const std::shared_ptr<bool>& LifeToken() const { return alive_; }

  private:
    std::shared_ptr<bool> alive_;
};

// A weak pointer to a scene object: null once the object is gone.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), alive_(object ? object->LifeToken() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        ptr_ = nullptr;
        alive_.reset();
    }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
