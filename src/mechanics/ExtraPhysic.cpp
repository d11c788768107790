/*
 * Runs the listed functions of a scripted stage and counts how many have finished. Start launches
 * them in list order: switching objects is done within the call, while the stand's motion runs as
 * a coroutine and reports later. Reports go through Finished, which advances the stage when the
 * count reaches the length of the list; an OpenClose with NotWait advances it directly instead.
 */
#include "mechanics/ExtraPhysic.h"

#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "level/StageManager.h"
#include "mechanics/Stand.h"
#include "platform/GameObject.h"

namespace {

constexpr float kHalfTurnWait = 2;  // real seconds
constexpr float kResetWait = 1.2f;

void NextStage(bool NotWait) {
    if (StageManager* stages = SceneSingleton::Require<StageManager>("ExtraPhysic::NextStage"))
        stages->NextStage(NotWait);
}

void SetAll(const std::vector<engine::GameObject*>& objects, bool active) {
    for (engine::GameObject* object : objects)
        if (object) object->SetActive(active);
}

}  // namespace

void ExtraPhysic::Start() {
    if (AudioManager* audio = SceneSingleton::Require<AudioManager>("ExtraPhysic::Start"))
        audio->cancelAudio();
    for (FunctionType type : functionTypes) {
        fType = type;
        if (type == FunctionType::OpenClose)
            OpenClose();
        else
            StartCoroutine(StandRotation());
    }
}

void ExtraPhysic::OpenClose() {
    const C_OpenClose& settings = extraVariable._OpenClose;
    // Closing comes first, so an object that is in both lists ends up active.
    SetAll(settings.CloseObject, false);
    SetAll(settings.OpenObject, true);
    // The NotWait path does not add to count, so the other functions' reports stay short of the
    // total and do not advance the stage a second time.
    if (settings.NotWait)
        NextStage(true);
    else
        Finished();
}

engine::Routine ExtraPhysic::StandRotation() {
    const C_StandRotation& settings = extraVariable._StandRotation;
    Stand* stand = SceneSingleton::Require<Stand>("ExtraPhysic::StandRotation");
    if (settings.RotEnable) {
        if (stand) stand->rotateStand = true;
    } else if (settings.HalfRotate) {
        if (stand) stand->HalfRotate();
        co_await engine::RealSeconds{kHalfTurnWait};
    } else {
        if (stand) stand->RotationReset();
        co_await engine::RealSeconds{kResetWait};
    }
    // The RotEnable branch has no wait of its own; this frame puts its report after Start has gone
    // through the whole list.
    co_await engine::NextFrame{};
    Finished();
}

void ExtraPhysic::Finished() {
    ++count;
    // With two functions, the first report makes count 1 and nothing happens; the second makes it
    // 2 and ends the stage.
    if (count == static_cast<int>(functionTypes.size())) NextStage(false);
}
