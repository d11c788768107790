#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/World.h"

namespace engine {

struct EngineConfig {
    bool headless = true;
    // Headless frames all last this long, on every clock.
    float fixedFrameTime = 1.0f / 60.0f;
    uint64_t seed = 0;
};

// One running game: the world, the clocks, input sampling, scene loading and the systems, stepped
// one frame at a time.
class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine* current();

    World& world() { return world_; }
    const EngineConfig& config() const { return config_; }
    bool headless() const { return config_.headless; }

    void AddSystem(std::unique_ptr<EngineSystem> system);
    template <typename T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // unscaledDelta < 0: the configured fixed frame time.
    void RunFrame(float unscaledDelta = -1);
    void RunFrames(int count);

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    void AdvanceClocks(float unscaledDelta);
    void RunFixedSteps();

    EngineConfig config_;
    World world_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    bool quitRequested_ = false;
};

}  // namespace engine
