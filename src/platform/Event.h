#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast event for the static event hubs. Raising with no handler does nothing; the handler
// list is copied at the moment of raising, so handlers added or removed by a handler take effect
// from the next raise.
template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    // owner identifies the handler for Remove; one owner may add several handlers.
    int Add(const void* owner, Handler handler) {
        int id = nextId_++;
        handlers_.push_back({id, owner, std::move(handler)});
        return id;
    }
    int Add(Handler handler) { return Add(nullptr, std::move(handler)); }

    void Remove(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void Remove(const void* owner) {
        if (!owner) return;
        std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() { handlers_.clear(); }

    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;
        for (auto& e : snapshot) e.handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    size_t HandlerCount() const { return handlers_.size(); }
    bool Empty() const { return handlers_.empty(); }

  private:
    struct Entry {
        int id;
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace engine
