/*
 * Keeps one process-wide table of scene builders and at most one pending load. LoadScene only
 * records the request, and a later request replaces an earlier one; ApplyPendingLoad then clears
 * the world, runs the builder inside a world batch and announces the scene.
 */
#include "platform/SceneManager.h"

#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/World.h"

namespace engine {
namespace {

struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::string active;
    std::string pending;
    bool hasPending = false;
    int loads = 0;
    Event<const std::string&> loaded;
};

// Built on the first call, so Register also works from static initializers in other source files.
SceneState& State() {
    static SceneState state;
    return state;
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    State().builders[name] = std::move(builder);
}

bool SceneManager::Has(const std::string& name) {
    return State().builders.count(name) != 0;
}

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> out;
    for (auto& [name, b] : State().builders) out.push_back(name);
    return out;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' does not exist");
        return false;
    }
    auto& s = State();
    s.pending = name;
    s.hasPending = true;
    return true;
}

const std::string& SceneManager::GetActiveSceneName() {
    return State().active;
}
bool SceneManager::IsLoadPending() {
    return State().hasPending;
}
const std::string& SceneManager::PendingSceneName() {
    return State().pending;
}
int SceneManager::loadCount() {
    return State().loads;
}
Event<const std::string&>& SceneManager::sceneLoaded() {
    return State().loaded;
}

bool SceneManager::ApplyPendingLoad(const std::function<void()>& beforeUnload,
                                    const std::function<void(const std::string&)>& afterLoad) {
    auto& s = State();
    if (!s.hasPending) return false;
    // Cleared before any callback runs, so a LoadScene made by a callback or the builder stays
    // pending for the next call.
    s.hasPending = false;
    // A copy, because such a LoadScene overwrites s.pending while this name is still needed.
    std::string name = s.pending;
    World* world = World::current();
    if (beforeUnload) beforeUnload();
    if (world) world->DestroyNonSurvivors();
    s.active = name;
    ++s.loads;
    Trace::Write("scene", {{"name", name}});
    // Copied, so a builder that registers its own name again does not destroy the function being
    // run.
    Builder builder = s.builders[name];
    if (world) world->BeginBatch();
    try {
        builder();
    } catch (const std::exception& e) {
        // The load goes on after a failed build: the batch is still closed and listeners are told,
        // with whatever the builder made before it threw.
        Log::Error("Scene '" + name + "' failed to build: " + e.what());
    }
    if (world) world->EndBatch();
    if (afterLoad) afterLoad(name);
    s.loaded.Invoke(name);
    return true;
}

void SceneManager::ResetState() {
    auto& s = State();
    // The builders stay registered, so scenes can be loaded again after a reset.
    s.active.clear();
    s.pending.clear();
    s.hasPending = false;
    s.loads = 0;
    s.loaded.Clear();
}

}  // namespace engine
