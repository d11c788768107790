/*
 * Moves its object towards a target pose that other code sets through SetCameraTransform. Each
 * such call stores the pose and two speeds, then PlaceCube shows or hides a helper object
 * according to the current stage. Update does the moving while isActive is set, and ready tells
 * whether the position has arrived.
 */
#include "level/CamMove.h"

#include <string>
#include <string_view>

#include "core/SceneSingleton.h"
#include "core/stage/IFizikler.h"
#include "level/GameManager.h"
#include "level/StageManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"

using engine::Quaternion;
using engine::Vector3;

CamMove* CamMove::instance = nullptr;

namespace {

constexpr float kStartPosSpeed = 6.5f;
constexpr float kStartRotSpeed = 4.0f;

// Looks on the stage object first, then among its children. The null test on name must come before
// the comparisons, as a string_view cannot be built from a null pointer.
bool IsGrindOrPaint(const engine::GameObject& stage) {
    const IFizikler* mechanic = stage.GetComponent<IFizikler>();
    if (!mechanic) mechanic = stage.GetComponentInChildren<IFizikler>(true);
    const char* name = mechanic ? mechanic->fizikName() : nullptr;
    return name && (std::string_view(name) == "grind" || std::string_view(name) == "paint");
}

}  // namespace

void CamMove::Awake() {
    instance = this;
}

void CamMove::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CamMove::Start() {
    if (engine::Transform* effect = transform().Find("StagePassEffect"))
        if (GameManager* driver = SceneSingleton::Require<GameManager>("CamMove::Start"))
            driver->stagePassEffect = effect->gameObject();
    // Makes the current pose the target, so the camera holds still until a new one is set. It also
    // replaces any target given before Start.
    if (startpos) {
        speed_pos = kStartPosSpeed;
        speed_rot = kStartRotSpeed;
        pos = transform().position();
        rot = transform().rotation();
    }
}

// No allocation here: this runs every frame of a level.
void CamMove::Update() {
    if (!isActive) return;
    engine::Transform& self = transform();
    float dt = engine::Time::deltaTime();
    Vector3 position = self.position();
    // At speed 6.5 and dt 0.02 the step is at most 0.13 units, and it stops at the target. Only
    // position decides ready, so the rotation may still be turning when it becomes true.
    if (!engine::Vec3::Approximately(position, pos)) {
        self.SetPosition(engine::Vec3::MoveTowards(position, pos, speed_pos * dt));
        ready = false;
    } else {
        ready = true;
    }
    Quaternion rotation = self.rotation();
    // Turns by a share of the remaining angle, 0.08 at speed 4 and dt 0.02, so the motion slows as
    // it nears the target.
    if (!engine::Quat::Approximately(rotation, rot))
        self.SetRotation(engine::Quat::Lerp(rotation, rot, speed_rot * dt));
}

void CamMove::SetCameraTransform(const Vector3& position, const Quaternion& rotation, float posSpeed,
                                 float rotSpeed) {
    SetTarget(position, rotation, posSpeed, rotSpeed);
    float d = PlaceCube(position);
    if (d >= 0) engine::Log::Info(std::to_string(d));
}

void CamMove::SetCameraTransform(const engine::Transform& target, float posSpeed, float rotSpeed) {
    SetTarget(target.position(), target.rotation(), posSpeed, rotSpeed);
    PlaceCube(target.position());
}

// Does not touch ready, which keeps its earlier value until the next active Update.
void CamMove::SetTarget(const Vector3& position, const Quaternion& rotation, float posSpeed, float rotSpeed) {
    pos = position;
    rot = rotation;
    speed_pos = posSpeed;
    speed_rot = rotSpeed;
}

// Returns the measured distance, or -1 when there is no grind or paint stage to measure. Without a
// current stage index in range, the cube stays as it was.
float CamMove::PlaceCube(const Vector3& fallbackPoint) {
    // Only the stage runner moves the camera in a level; a mover driven on its own has no stage.
    StageManager* stages = StageManager::instance;
    if (!stages || stages->currentStageID >= stages->stageCount()) return -1;
    engine::GameObject* stage = stages->stages[stages->currentStageID];
    if (!stage || !IsGrindOrPaint(*stage)) {
        if (cube) cube->SetActive(false);
        return -1;
    }
    // A stage authored without its "CamPos" point is measured at the camera's own target.
    engine::Transform* camPos = stage->transform().Find("CamPos");
    // Measured from the world origin: a CamPos at (0, 3, 4) gives 5, and with grindPaintDis 1 the
    // cube goes to local z 4.
    float d = engine::Vec3::Distance(Vector3(0), camPos ? camPos->position() : fallbackPoint);
    if (cube) {
        cube->SetActive(true);
        cube->transform().SetLocalPosition({0, 0, d - grindPaintDis});
    }
    return d;
}
