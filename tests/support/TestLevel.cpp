#include "support/TestLevel.h"

#include "content/GameAssets.h"
#include "level/AudioManager.h"
#include "level/CamMove.h"
#include "level/GameManager.h"
#include "level/HapticManager.h"
#include "level/LevelBar.h"
#include "level/StageManager.h"
#include "level/UIManager.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "support/TestStage.h"
#include "support/TestToolStage.h"

using engine::GameObject;

namespace game_testing {
namespace {

// The object is switched off straight after creation, so whatever is built under it starts below
// an inactive parent.
GameObject* Inactive(const char* name, engine::Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetActive(false);
    return object;
}

TestStage* AddMechanic(GameObject* holder, const TestLevel::Stage& stage) {
    TestStage* mechanic = nullptr;
    if (stage.toolRecords > 0) {
        auto* tool = holder->AddComponent<TestToolStage>();
        tool->AddRecords(stage.toolRecords);
        mechanic = tool;
    } else {
        mechanic = holder->AddComponent<TestStage>();
    }
    mechanic->name = stage.name;
    mechanic->notWait = stage.notWait;
    return mechanic;
}

void BuildBareHud(const std::string& leftOut) {
    GameObject* canvas = GameObject::Create("HUD");
    // Each singleton is skipped when leftOut equals its name exactly. The HUD object itself is
    // created in every case, as LevelBar hangs below it.
    if (leftOut != "UIManager") canvas->AddComponent<UIManager>()->gameData = &content::GameAssets::Data();
    if (leftOut != "LevelBar") GameObject::Create("LevelBar", &canvas->transform())->AddComponent<LevelBar>();
    if (leftOut != "HapticManager") GameObject::Create("HapticManager")->AddComponent<HapticManager>();
    if (leftOut != "AudioManager") TestLevel::SilentSoundPlayer();
}

AudioManager::Clips SilentClips(const std::string& array, int count) {
    AudioManager::Clips clips;
    // Each clip holds kSampleRate / 4 zero samples and is named by its index: "audio" with count
    // 12 gives audio0 to audio11.
    for (int i = 0; i < count; ++i)
        clips.push_back(std::make_shared<engine::AudioClip>(
            array + std::to_string(i), std::vector<int16_t>(engine::AudioClip::kSampleRate / 4)));
    return clips;
}

}  // namespace

void TestLevel::Register() const {
    // The scene callback may run after this object has changed or gone, so it captures a copy.
    // Changes made after Register need another Register.
    TestLevel copy = *this;
    engine::SceneManager::Register(kScene, [copy] { copy.Build(); });
}

void TestLevel::Build() const {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition(cameraStart);
    cameraObject->AddComponent<engine::Camera>();
    auto* mover = cameraObject->AddComponent<CamMove>();
    mover->startpos = true;
    mover->grindPaintDis = grindPaintDis;
    mover->cube = Inactive("Cube", &cameraObject->transform());
    Inactive("StagePassEffect", &cameraObject->transform());

    GameObject::Create("Stand");

    auto* driver = GameObject::Create("GameManager")->AddComponent<GameManager>();
    driver->gameData = &content::GameAssets::Data();
    driver->sceneType = sceneType;
    driver->LevelValue = levelValue;
    driver->WinEffect = Inactive("WinEffect", nullptr);
    if (bareHud) BuildBareHud(leftOut);

    GameObject* root = GameObject::Create("STAGES");
    auto* runner = root->AddComponent<StageManager>();
    runner->levelType = levelType;
    runner->popUp = Inactive("PopUp", nullptr);
    for (size_t i = 0; i < stages.size(); ++i) {
        const Stage& stage = stages[i];
        GameObject* object = Inactive(("Stage" + std::to_string(i)).c_str(), &root->transform());
        // With mechanicInChild the mechanic goes on a "Tool" child, which is why StageMechanic
        // searches children too.
        AddMechanic(stage.mechanicInChild ? GameObject::Create("Tool", &object->transform()) : object, stage);
        GameObject* camPos = GameObject::Create("CamPos", &object->transform());
        if (stage.camPos) camPos->transform().SetPosition(*stage.camPos);
        runner->stages.push_back(object);
        // The runner's three lists are filled in step, one entry per stage. A stage without a
        // camera point still adds a null here, or later indexes would shift.
        runner->stagesCamPos.push_back(stage.camPos ? &camPos->transform() : nullptr);
        runner->progressBarNextStage.push_back(stage.progress);
    }
}

GameObject* TestLevel::StageObject(int index) {
    StageManager* runner = StageManager::instance;
    // Without a runner, or with an index outside 0 to stageCount() - 1, the answer is null.
    if (!runner || index < 0 || index >= runner->stageCount()) return nullptr;
    return runner->stages[index];
}

TestStage* TestLevel::StageMechanic(int index) {
    GameObject* object = StageObject(index);
    // The true argument lets the search reach stages that are still inactive.
    return object ? object->GetComponentInChildren<TestStage>(true) : nullptr;
}

AudioManager* TestLevel::SilentSoundPlayer() {
    GameObject* object = GameObject::Create("AudioManager");
    auto* audio = object->AddComponent<AudioManager>();
    audio->audioSource = object->AddComponent<engine::AudioSource>();
    audio->otherSource = object->AddComponent<engine::AudioSource>();
    audio->audioClips = SilentClips("audio", 12);
    audio->physicClips = SilentClips("physic", 19);
    audio->otherClips = SilentClips("other", 3);
    return audio;
}

GameObject* TestLevel::Camera() {
    return GameObject::Find("Main Camera");
}

}  // namespace game_testing
