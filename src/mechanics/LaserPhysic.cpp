/*
 * Moves a cutter along a chain of points while the pointer is held, dropping marks as it cuts.
 * Update picks Pause or Cut each frame and then calls MoveCutter; they meet in speed, which Cut
 * raises and Pause zeroes, so the cutter keeps its place when nothing is held. currentPoint is the
 * point being approached, and once it passes the end of points, EndRoutine hands over the stage.
 * SetLevel has to come before Start, which places the chosen cutter and gives the camera its
 * target.
 */
#include "mechanics/LaserPhysic.h"

#include <algorithm>

#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "level/LevelBar.h"
#include "level/StageManager.h"
#include "mechanics/CutMark.h"
#include "mechanics/LaserFollow.h"
#include "mechanics/ToolLevel.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"

using engine::Input;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kSparkRate = 30;  // per second while cutting
constexpr float kHapticPeriod = 0.1f;
constexpr float kTurnRate = 3;
constexpr float kGuideLength = 5;  // the strip asset's z scale per unit of segment length
constexpr float kFlashHigh = 0.8f;
constexpr float kFlashLow = 0.3f;
constexpr float kEndWait = 1;

AudioManager* Audio(const char* caller) {
    return SceneSingleton::Require<AudioManager>(caller);
}

void SetEmission(engine::ParticleSystem* effect, float rate) {
    if (effect) effect->emission.rateOverTime = rate;
}

}  // namespace

void LaserPhysic::SetLevel(int _level) {
    // The first record's tilt is the pattern for the others; an empty list or a missing rotluMesh
    // leaves the tilts alone.
    const Transform* firstTilt = laserLevelDatas.empty() ? nullptr : laserLevelDatas.front().rotluMesh;
    auto hide = [firstTilt](LaserLevelData& record) {
        ToolLevel::Show(record.laser, false);
        ToolLevel::Show(record.laserEffect, false);
        ToolLevel::Show(record.laserFollowedObj, false);
        // Every level holds its torch as the first one does.
        if (firstTilt && record.rotluMesh) record.rotluMesh->SetLocalRotation(firstTilt->localRotation());
    };
    auto take = [this](LaserLevelData& record) {
        ToolLevel::Show(record.laser, true);
        ToolLevel::Show(record.laserEffect, true);
        ToolLevel::Show(record.laserFollowedObj, true);
        targetMesh = record.meshObj ? &record.meshObj->transform() : nullptr;
        laser = record.laser;
        laserEffect = record.laserEffect;
        topSpeed_ = record.topSpeed;
    };
    selectedLaserLevelData = ToolLevel::Select(laserLevelDatas, _level, hide, take);
}

void LaserPhysic::Start() {
    laserFollow = GetComponent<LaserFollow>();
    if (laserFollow)
        laserFollow->SetFollowingObject(selectedLaserLevelData ? selectedLaserLevelData->laserFollowedObj
                                                               : nullptr);
    TiltModel();
    points.clear();
    if (pointsTransform)
        for (Transform* child : pointsTransform->children()) points.push_back(child);
    LayGuideStrips();
    if (targetMesh && !points.empty()) targetMesh->SetPosition(points.front()->position());
    loopColor = true;
    StartCoroutine(GuideFlashing());
    currentDistance = 0;
    // Cast to int before the subtraction, so an empty list gives -1 and a length of 0 instead of a
    // huge unsigned number.
    totalDistance = LengthBefore(static_cast<int>(points.size()) - 1);
}

// With both presets set, horizontal wins, because the second SetRotation replaces the first.
void LaserPhysic::TiltModel() {
    Transform* model = targetMesh ? targetMesh->Find("Mesh") : nullptr;
    if (!model) return;
    if (vertical) model->SetRotation(engine::Quat::Euler(0, 0, 20));
    if (horizontal) model->SetRotation(engine::Quat::Euler(-20, 0, 0));
}

void LaserPhysic::LayGuideStrips() {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // Turning each point towards the next makes its z axis run along the segment, so the strip
        // needs only a z scale: 10 for a segment 2 long. The last point gets no strip.
        points[i]->LookAt(points[i + 1]->position());
        if (!pref_LaserArea) continue;
        engine::GameObject* strip = pref_LaserArea.Instantiate(points[i]);
        Transform& t = strip->transform();
        t.SetLocalPosition(Vector3(0));
        t.SetLocalEulerAngles(Vector3(0));
        float d = engine::Vec3::Distance(points[i]->localPosition(), points[i + 1]->localPosition());
        t.SetLocalScale({1, 1, kGuideLength * d});
    }
}

float LaserPhysic::LengthBefore(int point) const {
    float length = 0;
    for (int i = 0; i < point && i + 1 < static_cast<int>(points.size()); ++i)
        length += engine::Vec3::Distance(points[i]->position(), points[i + 1]->position());
    return length;
}

void LaserPhysic::Update() {
    if (currentPoint >= static_cast<int>(points.size())) {
        // One end sequence: the stage name, the sound stop and the hand-over happen once.
        if (!ending_) StartCoroutine(EndRoutine());
        ending_ = true;
        // Returning here keeps MoveCutter from reading past the last point and Cut from switching
        // the beam on again.
        return;
    }
    const bool overHud = Input::IsPointerOverUI();
    if (!Input::GetMouseButton(0) || overHud)
        Pause();
    else
        Cut();
    if (Input::GetMouseButtonUp(0) && !overHud)
        if (AudioManager* audio = Audio("LaserPhysic::Update")) audio->LaserStop();
    MoveCutter();
}

void LaserPhysic::Pause() {
    ToolLevel::Show(laser, false);
    SetEmission(laserEffect, 0);
    speed = 0;
    cutting_ = false;
}

void LaserPhysic::Cut() {
    cutting_ = true;
    ReportProgress();
    if (AudioManager* audio = Audio("LaserPhysic::Cut")) audio->LaserAudio();
    if (pref_LaserSphere && targetMesh) {
        engine::GameObject* mark =
            pref_LaserSphere.Instantiate(targetMesh->position(), engine::Quaternion(1, 0, 0, 0));
        if (!mark->GetComponent<CutMark>()) mark->AddComponent<CutMark>();
        sphers.push_back(mark);
    }
    SetEmission(laserEffect, kSparkRate);
    // Picks up to the tool's speed within about a second of holding.
    if (speed < topSpeed_) speed += engine::Time::deltaTime() * topSpeed_;
    ToolLevel::Show(laser, true);
    HapticStep();
}

void LaserPhysic::ReportProgress() {
    if (!targetMesh || currentPoint < 1) return;
    // With points at x 0, 2 and 5, currentPoint 2 and the cutter at 3, this is 2 + 1 = 3 of 5, and
    // the bar gets 0.6.
    currentDistance = LengthBefore(currentPoint - 1) +
                      engine::Vec3::Distance(points[currentPoint - 1]->position(), targetMesh->position());
    if (!StageProgress() || !(totalDistance > 0)) return;
    if (LevelBar* bar = SceneSingleton::Require<LevelBar>("LaserPhysic::ReportProgress"))
        bar->StageValueChange(ProgressOrder(), std::min(currentDistance / totalDistance, 1.0f));
}

void LaserPhysic::HapticStep() {
    hapticTime += engine::Time::deltaTime();
    if (!(hapticTime > kHapticPeriod)) return;
    // The excess is dropped: with frames of 0.03 s the fourth one reaches 0.12, pulses and starts
    // again from 0.
    hapticTime = 0;
    engine::Services::Haptics().Pulse(engine::HapticPulse::MediumImpact);
}

// Runs during a pause too: with speed at 0 the cutter stays in place but goes on turning towards
// its goal.
void LaserPhysic::MoveCutter() {
    if (!targetMesh) return;
    const Vector3 goal = points[currentPoint]->position();
    const Vector3 at = targetMesh->position();
    // MoveTowards does not overshoot, so the cutter lands on each point and this test holds on a
    // following Update. Start puts it on the first point, which therefore counts as reached at
    // once.
    if (engine::Vec3::Approximately(at, goal)) return PointReached();
    const float dt = engine::Time::deltaTime();
    targetMesh->SetPosition(engine::Vec3::MoveTowards(at, goal, speed * dt));
    engine::Quaternion look = engine::Quat::LookRotation(goal - at);
    // The cap matters on long frames: 0.5 s would give a share of 1.5, past the wanted rotation.
    targetMesh->SetRotation(engine::Quat::Lerp(targetMesh->rotation(), look, std::min(kTurnRate * dt, 1.0f)));
}

void LaserPhysic::PointReached() {
    // The first point closes no segment, so there is no strip to hide.
    if (currentPoint == 0) {
        currentPoint = 1;
        return;
    }
    // The finished segment's guide strip goes with its first point.
    points[currentPoint - 1]->gameObject()->SetActive(false);
    ++currentPoint;
}

engine::Routine LaserPhysic::EndRoutine() {
    SetEmission(laserEffect, 0);
    ToolLevel::Show(laser, false);
    // Lets GuideFlashing end, which it does only when its current pulse is complete.
    loopColor = false;
    if (AudioManager* audio = Audio("LaserPhysic::EndRoutine")) audio->LaserStop();
    if (!oneSendEvent) {
        oneSendEvent = true;
        if (StageManager* stages = SceneSingleton::Require<StageManager>("LaserPhysic::EndRoutine"))
            stages->stageName = kStageName;
    }
    co_await engine::Seconds{kEndWait};
    if (StageManager* stages = SceneSingleton::Require<StageManager>("LaserPhysic::EndRoutine"))
        stages->NextStage(false);
}

// Alpha rises from 0 to 0.8 and falls to 0.3 at 1 per second, about 1.3 s a pulse, then starts
// again from 0.
engine::Routine LaserPhysic::GuideFlashing() {
    do {
        float a = 0;
        while (a < kFlashHigh) {
            if (laserAreaMat) laserAreaMat->color = engine::Color(0, 1, 0.1f, a);
            a += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
        while (a > kFlashLow) {
            if (laserAreaMat) laserAreaMat->color = engine::Color(0, 1, 0.1f, a);
            a -= engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
    } while (loopColor);
}

// Each call reverses the same list, so a second call brings back the oldest-first order.
std::vector<engine::GameObject*>& LaserPhysic::GetSphereList() {
    std::reverse(sphers.begin(), sphers.end());
    return sphers;
}
