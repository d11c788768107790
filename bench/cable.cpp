// One frame of the cable stage of "Level 28": three ropes simulated while a head is dragged over
// the engine bay.
#include <benchmark/benchmark.h>

#include "content/SceneCatalog.h"
#include "mechanics/CablePhysic.h"
#include "mechanics/CablePin.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Services.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {

CablePhysic* RunningCableStage() {
    CablePhysic* stage = World::current() ? World::current()->FindObjectOfType<CablePhysic>() : nullptr;
    return stage && stage->started() ? stage : nullptr;
}

void BM_CableStageFrame(benchmark::State& state) {
    Log::SetEcho(false);
    PlayerPrefs::OpenInMemory();
    Services::Recording services = Services::InstallRecording();
    content::SceneCatalog::RegisterAll();
    Harness h;
    h.Load("Level 28");
    if (!h.StepUntil([] { return RunningCableStage() != nullptr; }, 60 * 60)) {
        state.SkipWithError("the cable stage never started");
        return;
    }
    CablePhysic* stage = RunningCableStage();
    h.Step(60);  // the camera settles
    Vector3 at = Camera::main()->WorldToScreenPoint(stage->caplePinTouchables[0]->transform().position());
    Vector2 head(at.x, at.y);
    h.Press(head);
    h.Step();
    int frame = 0;
    for (auto _ : state) {
        // Back and forth below the battery, never over a socket.
        float x = static_cast<float>((frame++ % 60) - 30) * 4;
        h.MoveTo(head + Vector2(x, -80));
        h.Step();
    }
    h.Release();
    Services::Reset();
    PlayerPrefs::Close();
}
BENCHMARK(BM_CableStageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
