/*
 * Supplies the routines and helpers with which a surface-treating tool measures and shows its
 * progress. CoverageRoutine turns counter readings into percent, CompletionRoutine polls the
 * mechanic's own test, and BarRoutine eases the bar toward workRatio, which the mechanic has to
 * update. HapticHold shares percent and lastpercent with CoverageRoutine and uses their difference
 * as the sign that the surface has changed. The remaining helpers place the tool, build mesh
 * copies and switch materials between transparent and opaque.
 */
#include "mechanics/CoverageStage.h"

#include <algorithm>

#include "core/SceneSingleton.h"
#include "level/LevelBar.h"
#include "level/StageManager.h"
#include "level/UIManager.h"
#include "mechanics/GamePhysic.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"
#include "platform/paint/CoverageCounter.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

using engine::GameObject;
using engine::Material;
using engine::Vector3;

namespace {

constexpr float kNormalEasing = 4;  // per second
constexpr float kHapticIntensity = 0.6f;
constexpr float kHapticSharpness = 0.18f;
constexpr float kHapticHoldOn = 0.2f;
constexpr float kHapticFirstWindow = 0.05f;

}  // namespace

GameObject* CoverageStage::CreateReplica(GameObject& target, std::shared_ptr<Material> material) {
    return CreateMeshCopy(target, " (Replica)", std::move(material));
}

GameObject* CoverageStage::CreateMeshCopy(GameObject& target, const std::string& suffix,
                                          std::shared_ptr<Material> material) {
    GameObject* copy = GameObject::Create(target.name + suffix, &target.transform());
    copy->SetLayer(target.layer());
    // Zero offset, no rotation and unit scale relative to the parent make the copy coincide with
    // the target and follow it.
    copy->transform().SetLocalPosition(Vector3(0));
    copy->transform().SetLocalRotation(engine::kIdentity);
    copy->transform().SetLocalScale(Vector3(1));
    auto* filter = copy->AddComponent<engine::MeshFilter>();
    if (auto* own = target.GetComponent<engine::MeshFilter>()) filter->mesh = own->mesh;
    copy->AddComponent<engine::MeshRenderer>()->sharedMaterial = std::move(material);
    return copy;
}

void CoverageStage::MakeTransparent(GameObject& target) {
    auto* renderer = target.GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    Material& m = *renderer->material();
    // Blend factors, depth writing, keywords and queue belong together; MakeOpaque sets the same
    // properties, so one added here needs its counterpart there.
    ApplyBlend(m, 1, 10, 0);
    m.DisableKeyword("_ALPHATEST_ON");
    m.DisableKeyword("_ALPHABLEND_ON");
    m.EnableKeyword("_ALPHAPREMULTIPLY_ON");
    m.renderQueue = 3000;
}

void CoverageStage::MakeOpaque(Material& m) {
    ApplyBlend(m, 1, 0, 1);
    m.DisableKeyword("_ALPHATEST_ON");
    m.DisableKeyword("_ALPHABLEND_ON");
    m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    m.renderQueue = -1;
}

void CoverageStage::ApplyBlend(Material& m, int srcBlend, int dstBlend, int zWrite) {
    m.SetInt("_SrcBlend", srcBlend);
    m.SetInt("_DstBlend", dstBlend);
    m.SetInt("_ZWrite", zWrite);
}

void CoverageStage::FixInterval(float fallback) {
    // Without a positive period the measuring and completion loops would have no real pause
    // between passes.
    if (Interval <= 0) Interval = fallback;
}

Vector3 CoverageStage::FollowAim() {
    engine::Transform& tool = transform();
    GamePhysic* aim = SceneSingleton::Require<GamePhysic>("CoverageStage::FollowAim");
    // With no aim source the tool stays put and its current up direction is returned, so the
    // caller can apply the result unconditionally.
    if (!aim) return tool.up();
    // One cast for the point and the normal: the tool has no collider, so moving it to the point
    // cannot change what a second cast would hit.
    const GamePhysic::Aim at = aim->MouseAimPosOffset(tool.position(), Vector3(0, fingerOffset, 0));
    tool.SetPosition(at.point);
    return GamePhysic::Smooth(tool.up(), at.normal, true, kNormalEasing);
}

void CoverageStage::SetUp(engine::Transform& transform, const Vector3& up) {
    // The rotation is built from world up each time, not added to the current one, so it depends
    // on `up` alone and no twist accumulates.
    transform.SetRotation(engine::Quat::FromToRotation(engine::kUp, up));
}

engine::Routine CoverageStage::CoverageRoutine(engine::CoverageCounter* counter) {
    if (!counter) co_return;
    // Read once, so the routine must start before the tool touches the surface: earlier changes
    // would be missing from percent.
    const float reference = counter->Coverage();
    while (true) {
        // The old value is saved before the new one is computed, which leaves the two different
        // exactly when this reading changed something.
        lastpercent = percent;
        const float current = counter->Coverage();
        measured_ = measured_ || counter->Updated();
        percent = Measure(reference, current);
        co_await engine::Seconds{Interval};
    }
}

float CoverageStage::Measure(float reference, float current) const {
    // A reference of 0.8 and a reading of 0.2 give 75. The reference must not be 0, as it is the
    // divisor.
    return (reference - current) / reference * 100;
}

engine::Routine CoverageStage::CompletionRoutine() {
    while (true) {
        // The check is awaited to its end before the pause begins, so two checks never overlap,
        // however long one takes.
        co_await CompletionCheck();
        co_await engine::Seconds{Interval};
    }
}

// The name is taken by value because the coroutine still needs it many frames after the caller's
// argument is gone.
engine::Routine CoverageStage::BarRoutine(float skipThreshold, std::string skipStageName) {
    if (!StageProgress()) co_return;
    workRatio = 0;
    float shown = 0;
    bool skipShown = false;
    while (true) {
        // With a ratio of 0.5 and a frame of 0.02 s, shown goes from 0 to 0.01. The cap at 1 keeps
        // a very long frame from overshooting.
        shown += (workRatio - shown) * std::min(engine::Time::deltaTime(), 1.0f);
        if (LevelBar* bar = SceneSingleton::Require<LevelBar>("CoverageStage::BarRoutine"))
            bar->StageValueChange(ProgressOrder(), shown);
        if (!skipShown && shown > skipThreshold) {
            skipShown = true;
            SetStageName(skipStageName.c_str());
            if (UIManager* hud = SceneSingleton::Require<UIManager>("CoverageStage::BarRoutine"))
                hud->ShowSkipButton();
            OnSkipButtonShown();
        }
        co_await engine::NextFrame{};
    }
}

void CoverageStage::HapticPress() {
    HapticCheckTimer = engine::Time::time() + kHapticFirstWindow;
}

CoverageStage::HapticChange CoverageStage::HapticHold(engine::HapticPulse type) {
    const float now = engine::Time::time();
    if (percent != lastpercent) {
        HapticCheckTimer = now + kHapticHoldOn;
        // Marks the change as handled, so one measurement counts once although this runs many
        // times between readings. A change at 3.0 s keeps the haptic until 3.2 s; while it is
        // already running, a new change only moves that deadline.
        lastpercent = percent;
        if (hapticValue) return HapticChange::None;
        engine::Services::Haptics().PlayContinuous(kHapticIntensity, kHapticSharpness, duration, type);
        hapticValue = true;
        return HapticChange::Started;
    }
    if (!hapticValue || !(HapticCheckTimer < now)) return HapticChange::None;
    hapticValue = false;
    engine::Services::Haptics().StopContinuous();
    return HapticChange::Stopped;
}

void CoverageStage::HapticRelease() {
    // Stops without looking at hapticValue, then clears it so that the next change can start a new
    // haptic.
    engine::Services::Haptics().StopContinuous();
    hapticValue = false;
}

void CoverageStage::SetStageName(const char* name) {
    if (StageManager* stages = SceneSingleton::Require<StageManager>("CoverageStage::SetStageName"))
        stages->stageName = name;
}

void CoverageStage::NextStage() {
    if (StageManager* stages = SceneSingleton::Require<StageManager>("CoverageStage::NextStage"))
        stages->NextStage(false);
}
