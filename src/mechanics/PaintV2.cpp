/*
 * Lets the player spray paint over a part until little enough of it is left bare. Awake readies
 * the part's layer, Start launches the coverage, completion and bar routines, and after a
 * one-second delay Update aims the can and sprays while the finger is held. CompletionCheck turns
 * percent, the share still uncovered, into workRatio and ends the stage once it falls under
 * minPercent. Both that path and SkipStage set check and go through StopPainting, which swaps the
 * part for an opaque copy.
 */
#include "mechanics/PaintV2.h"

#include <algorithm>

#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "level/UIManager.h"
#include "mechanics/ToolLevel.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"
#include "platform/paint/CoverageCounter.h"
#include "platform/paint/NearbyPainter.h"
#include "platform/paint/PaintableTexture.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"

using engine::GameObject;
using engine::Input;
using engine::Vector3;

namespace {

constexpr float kSprayRate = 100;  // particles per second
constexpr float kHapticPeriod = 0.2f;
constexpr float kSkipThreshold = 0.8f;
constexpr float kIntervalFallback = 0.5f;
constexpr const char* kStageName = "Paint";

AudioManager* Audio(const char* caller) {
    return SceneSingleton::Require<AudioManager>(caller);
}

// Scale is left alone, so a model keeps its own size. Either object may be null.
void CopyLocalPose(const GameObject* from, GameObject* to) {
    if (!from || !to) return;
    to->transform().SetLocalRotation(from->transform().localRotation());
    to->transform().SetLocalPosition(from->transform().localPosition());
}

GameObject* ObjectOf(engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}

}  // namespace

void PaintV2::SetLevel(int _level) {
    // Null only for an empty list; hide can use it unchecked because it is handed a record, which
    // means the list has one.
    const PaintLevelData* first = paintLevelDatas.empty() ? nullptr : &paintLevelDatas.front();
    auto hide = [first](PaintLevelData& record) {
        ToolLevel::Show(record.spreyDefault, false);
        ToolLevel::Show(record.spreyPress, false);
        ToolLevel::Show(record.spreyEffect, false);
        // Every level sprays the same colour from the same place; only the models differ.
        CopyLocalPose(first->spreyDefault, record.spreyDefault);
        CopyLocalPose(first->spreyPress, record.spreyPress);
        CopyLocalPose(ObjectOf(first->spreyEffect), ObjectOf(record.spreyEffect));
        if (first->spreyEffect && record.spreyEffect)
            record.spreyEffect->main.startColor = first->spreyEffect->main.startColor;
    };
    auto take = [this](PaintLevelData& record) {
        ToolLevel::Show(record.spreyDefault, true);
        ToolLevel::Show(record.spreyEffect, true);
        spreyDefault = record.spreyDefault;
        spreyPress = record.spreyPress;
        spreyEffect = record.spreyEffect;
    };
    currentPaintLevel = ToolLevel::Select(paintLevelDatas, _level, hide, take);
}

void PaintV2::Awake() {
    if (!target) return;
    CreateReplica(*target, paintMaterial);
    MakeTransparent(*target);
    // Alpha 0 makes the layer start see-through, so the surface below shows until paint covers it.
    TargetTextureAlphaColor(0);
    if (auto* paintable = Paintable()) paintable->SetEnabled(true);
}

void PaintV2::Start() {
    // Reads the selected level's effect, so SetLevel has to come first when the level supplies it.
    if (SpreyCanColor && spreyEffect) SpreyCanColor->color = spreyEffect->main.startColor.colorMax;
    hitNearby = GetComponent<engine::NearbyPainter>();
    FixInterval(kIntervalFallback);
    StartCoroutine(CoverageRoutine(Counter()));
    StartCoroutine(CompletionRoutine());
    StartCoroutine(waitStart());
    StartCoroutine(BarRoutine(kSkipThreshold, kStageName));
}

void PaintV2::OnDisable() {
    // The skip button outlives the stage: a later stage's skip must not end this one again. The HUD
    // may be gone first when the scene unloads.
    if (UIManager* hud = UIManager::instance; hud && hud->b_skipStageButton)
        hud->b_skipStageButton->onClick.Remove(this);
}

engine::PaintableTexture* PaintV2::Paintable() const {
    return target ? target->GetComponent<engine::PaintableTexture>() : nullptr;
}

engine::CoverageCounter* PaintV2::Counter() const {
    return target ? target->GetComponent<engine::CoverageCounter>() : nullptr;
}

// Resets the layer to its base with this alpha, keeping the brushes' tint opaque.
void PaintV2::TargetTextureAlphaColor(float alpha) {
    engine::PaintableTexture* paintable = Paintable();
    if (!paintable) return;
    paintable->tint = engine::Color(1, 1, 1, alpha);
    paintable->Reset();
    paintable->tint = engine::Color(1, 1, 1, 1);
}

engine::Routine PaintV2::waitStart() {
    co_await engine::Seconds{1};
    // Update does nothing until this is set; a finger already down at that moment starts spraying
    // then.
    ready = true;
}

void PaintV2::Update() {
    if (!ready) return;
    MoveTool();
    const bool overHud = Input::IsPointerOverUI();
    if (Input::GetMouseButton(0) && !overHud)
        Spray();
    else
        EnablePainter(false);
    // A spray that ends over a widget still stops, or its sound would loop on.
    if (Input::GetMouseButtonUp(0) && (!overHud || spraying_)) StopSpray();
}

void PaintV2::MoveTool() {
    engine::Transform& tool = transform();
    SetUp(tool, FollowAim());
    Vector3 angles = tool.eulerAngles();
    // Clamped after the aim, so the limits have the last word: with limits 10 and 50, an angle of
    // 60 becomes 50. They are compared with what eulerAngles returns and must be given in its
    // range.
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = std::min(std::max(angles[axis], minAngles[axis]), maxAngles[axis]);
    tool.SetEulerAngles(angles);
}

// Runs on each frame of a hold, which HapticStep relies on to add up time.
void PaintV2::Spray() {
    if (AudioManager* audio = Audio("PaintV2::Spray")) audio->SprayStart();
    if (spreyEffect) spreyEffect->emission.rateOverTime = kSprayRate;
    ToolLevel::Show(spreyPress, true);
    ToolLevel::Show(spreyDefault, false);
    HapticStep();
    EnablePainter(true);
    spraying_ = true;
}

// The painter is not switched off here, because Update's other branch does that when the button is
// no longer held.
void PaintV2::StopSpray() {
    if (AudioManager* audio = Audio("PaintV2::StopSpray")) audio->SprayStop();
    if (spreyEffect) spreyEffect->emission.rateOverTime = 0;
    ToolLevel::Show(spreyPress, false);
    ToolLevel::Show(spreyDefault, true);
    spraying_ = false;
}

void PaintV2::HapticStep() {
    hapticTime += engine::Time::deltaTime();
    // Frames of 0.03 s pulse on the seventh, at 0.21 s. The excess is dropped, and time left over
    // from one hold counts toward the next.
    if (!(hapticTime > kHapticPeriod)) return;
    hapticTime = 0;
    engine::Services::Haptics().Pulse(engine::HapticPulse::RigidImpact);
}

void PaintV2::EnablePainter(bool on) {
    if (hitNearby) hitNearby->SetEnabled(on);
}

engine::Routine PaintV2::CompletionCheck() {
    // An exact 0 before any fresh count is the counter repeating its first reading; after one, it
    // is a part painted whole between two counts.
    if (percent == 0 && !Measured()) co_return;
    // percent is what is left to paint: 30 gives a workRatio of 0.7.
    if (StageProgress()) workRatio = 1 - percent / 100;
    if (!(percent < minPercent)) co_return;
    // The layer stays enabled during this second; StopPainting is what ends the painting.
    co_await engine::Seconds{1};
    StopPainting();
    co_await engine::NextFrame{};
    if (AudioManager* audio = Audio("PaintV2::CompletionCheck")) audio->SprayStop();
    check = true;
    SetStageName(kStageName);
    NextStage();
}

void PaintV2::OnSkipButtonShown() {
    UIManager* hud = SceneSingleton::Require<UIManager>("PaintV2::OnSkipButtonShown");
    // Keyed by this object, which is how OnDisable finds the handler to remove.
    if (hud && hud->b_skipStageButton) hud->b_skipStageButton->onClick.Add(this, [this] { SkipStage(); });
}

void PaintV2::SkipStage() {
    // Where check is already set, the spray sound has been stopped before, so it is not stopped
    // again.
    if (!check) {
        if (AudioManager* audio = Audio("PaintV2::SkipStage")) audio->SprayStop();
        check = true;
    }
    StopPainting();
}

void PaintV2::StopPainting() {
    if (auto* paintable = Paintable()) paintable->SetEnabled(false);
    CreateEndTarget();
}

// From now on the part shows the painted layer, opaque, and nothing of the surface under it.
void PaintV2::CreateEndTarget() {
    if (!target) return;
    GameObject* end = CreateMeshCopy(*target, " (co)", nullptr);
    auto* renderer = target->GetComponent<engine::MeshRenderer>();
    if (renderer && renderer->sharedMaterial) {
        // Made opaque before it is shared, so the copy gets the opaque material. Without a
        // renderer or material the copy keeps what CreateMeshCopy gave it.
        MakeOpaque(*renderer->sharedMaterial);
        auto* endRenderer = end->GetComponent<engine::MeshRenderer>();
        endRenderer->sharedMaterial = renderer->sharedMaterial;
        endRenderer->material();
    }
    // The copy now stands in for the part, so the original and its first child are hidden.
    if (renderer) renderer->SetEnabled(false);
    if (target->transform().childCount() > 0) target->transform().GetChild(0)->gameObject()->SetActive(false);
}
