/*
 * Steps one game through its frames in a fixed order: pending scene load, clocks, input, fixed
 * steps, update, late update, render and end of frame. In each phase the world's objects go before
 * the systems. The clocks live in the global TimeState, which the constructor resets, and the
 * engine and world last constructed or stepped are the current ones.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/ServicesSystem.h"
#include "platform/Time.h"
#include "platform/ui/EventSystem.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;
// More fixed steps than this in one frame means the machine cannot keep up; drop the backlog.
constexpr int kMaxFixedStepsPerFrame = 17;
}  // namespace

Engine::Engine(EngineConfig config) : config_(config) {
    g_engine = this;
    World::SetCurrent(&world_);
    TimeState::Get().Reset(config_.headless);
    InputDriver::Reset();
    SceneManager::ResetState();
    Random::InitState(config_.seed);
    AddSystem(std::make_unique<EventSystem>());  // UI input works in every run, headless too
    AddSystem(std::make_unique<ServicesSystem>());
}

Engine::~Engine() {
    // Objects go while the systems still exist, so that their teardown can still reach a system.
    world_.DestroyEverything();
    systems_.clear();
    if (g_engine == this) g_engine = nullptr;
    if (World::current() == &world_) World::SetCurrent(nullptr);
}

Engine* Engine::current() {
    return g_engine;
}

// Appending and then sorting stably is what keeps systems of equal order in the order they were
// added. Call it outside the frame passes: they iterate systems_ directly, and growing or sorting
// it would upset them.
void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
    systems_.push_back(std::move(system));
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

void Engine::AdvanceClocks(float unscaledDelta) {
    auto& t = TimeState::Get();
    if (unscaledDelta < 0 || config_.headless) unscaledDelta = config_.fixedFrameTime;
    if (!std::isfinite(unscaledDelta)) unscaledDelta = 0;
    // The cap applies before both clocks advance, so a long stall slows unscaled time too. With
    // timeScale 0.5, a 0.02 s frame adds 0.02 to unscaledTime and 0.01 to time.
    unscaledDelta = std::min(unscaledDelta, Time::maximumDeltaTime());
    ++t.frameCount;
    t.unscaledDeltaTime = unscaledDelta;
    t.unscaledTime += unscaledDelta;
    t.deltaTime = unscaledDelta * t.timeScale;
    t.time += t.deltaTime;
}

void Engine::RunFixedSteps() {
    auto& t = TimeState::Get();
    const double step = Time::kFixedDeltaTime;
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves time a hair short of the step's
    // end.
    while (t.fixedTime + step <= t.time + 1e-7) {
        if (++steps > kMaxFixedStepsPerFrame) {
            // Reached when an 18th step is due: 17 have run, and the rest of the backlog is
            // skipped by jumping fixedTime to the present.
            t.fixedTime = t.time;
            break;
        }
        t.fixedTime += step;
        t.inFixedStep = true;
        world_.RunPendingStarts();
        world_.FixedUpdatePass();
        for (auto& s : systems_) s->OnFixedStep();
        ++t.fixedStepCount;
        world_.routines().ResumeFixedStepWaits();
        t.inFixedStep = false;
    }
}

void Engine::RunFrame(float unscaledDelta) {
    World::SetCurrent(&world_);
    g_engine = this;
    // The load is applied before anything else, so the new scene gets a whole frame and no pass
    // sees the scenes change halfway.
    SceneManager::ApplyPendingLoad(
        [this] {
            for (auto& s : systems_) s->OnSceneUnloading();
        },
        [this](const std::string& name) {
            for (auto& s : systems_) s->OnSceneLoaded(name);
        });
    AdvanceClocks(unscaledDelta);
    InputDriver::SampleFrame(Time::unscaledDeltaTime());
    RunFixedSteps();
    world_.RunPendingStarts();
    world_.UpdatePass();
    world_.routines().ResumeFrameWaits();
    for (auto& s : systems_) s->OnUpdate();
    world_.LateUpdatePass();
    for (auto& s : systems_) s->OnLateUpdate();
    for (auto& s : systems_) s->OnRender();
    world_.routines().ResumeEndOfFrameWaits();
    world_.EndOfFrame();
    for (auto& s : systems_) s->OnEndOfFrame();
}

void Engine::RunFrames(int count) {
    // Quit is checked between frames only, so the frame that asks for it still runs to its end.
    for (int i = 0; i < count && !quitRequested_; ++i) RunFrame();
}

}  // namespace engine
