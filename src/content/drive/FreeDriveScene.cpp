/*
 * Assembles the free drive scene when the scene manager calls Build. The saved level value picks
 * both the car that gets built and the child the camera follows. The order of the steps matters:
 * the manager exists before the HUD fills in its widgets, the HUD makes the joystick before the
 * car takes it, and the cars exist before the camera looks for its target.
 */
#include "content/drive/FreeDriveScene.h"
#include "content/hud/HudLook.h"

#include <string>

#include "content/SceneAudio.h"
#include "content/car/CarModelCatalog.h"
#include "content/drive/FreeDriveCar.h"
#include "content/drive/FreeDriveHud.h"
#include "content/drive/FreeDriveYard.h"
#include "core/PrefKeys.h"
#include "driving/FreeDriveManager.h"
#include "driving/FreeFollowCam.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;
using engine::Vector3;

namespace content {
namespace {

// On the concrete yard, which reaches 20 from the origin each way, with the row of cones 8 ahead
// at z = -4.
const Vector3 kStart{0, 0.05f, -12};
// Offset and angle belong together. From 9 up and 11 behind, a pitch of 36 degrees meets the
// ground about 1.5 in front of the start point, so the car sits near the middle of the view.
const Vector3 kCameraOffset{0, 9, -11};
const Vector3 kCameraAngle{36, 0, 0};

}  // namespace

void FreeDriveScene::Register() {
    engine::SceneManager::Register(FreeDriveManager::kSceneName, Build);
}

void FreeDriveScene::Sky() {
    // The ambient colours are statics that the garage scene writes too, so both are set here
    // instead of relying on what they hold.
    engine::RenderSettings::ambientSkyColor = {0.42f, 0.46f, 0.54f, 1};
    engine::RenderSettings::ambientGroundColor = {0.22f, 0.24f, 0.2f, 1};
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(engine::Quat::Euler(52, -35, 0));
    sun->AddComponent<engine::Light>()->intensity = 0.85f;
}

GameObject* FreeDriveScene::LevelCars(int levelValue, engine::Joystick* joystick) {
    GameObject* cars = GameObject::Create("LevelCars");
    cars->transform().SetPosition(kStart);
    for (int n = 0; n < CarModelCatalog::kModelCount; ++n) {
        // The empty objects keep child index equal to level value: for level 3 the real car is
        // child 3. A level value outside the catalogue matches no n, and then the children are all
        // empty.
        GameObject* car = n == levelValue
                              ? FreeDriveCar::Build(CarModelCatalog::Get(n), &cars->transform(), joystick)
                              : GameObject::Create("Car " + std::to_string(n), &cars->transform());
        // The driven car is left inactive as well; the cars reach the manager through its
        // LevelCars field.
        car->SetActive(false);
    }
    return cars;
}

void FreeDriveScene::Build() {
    const int levelValue = engine::PlayerPrefs::GetInt(PrefKeys::FreeDriveLevelValue);
    Sky();
    FreeDriveYard::Build();
    AudioManager* audio = SceneAudio::Build();

    GameObject* music = GameObject::Create("BackgroundMusic");
    auto* tune = music->AddComponent<engine::AudioSource>();
    tune->SetClip(engine::ClipSynth::Get("music"));
    tune->SetLoop(true);
    // Together with the disabled source this means that switching the music on is not enough to
    // hear it: the volume has to be raised too.
    tune->SetVolume(0);
    tune->playOnAwake = true;  // plays once the end of the drive switches it on
    tune->SetEnabled(false);

    GameObject* canvas = HudLook::ScreenCanvas("Canvas");

    GameObject* managerObject = GameObject::Create("FreeDriveManager");
    auto* manager = managerObject->AddComponent<FreeDriveManager>();
    manager->audioManager = audio;
    manager->BackgroundMusic = tune;
    engine::Joystick* joystick = FreeDriveHud::Build(&canvas->transform(), manager);
    manager->LevelCars = LevelCars(levelValue, joystick);

    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 55;
    camera->skyTopColor = {0.35f, 0.55f, 0.85f, 1};
    camera->skyHorizonColor = {0.75f, 0.85f, 0.95f, 1};
    // Starts the camera at its following distance, (0, 9.05, -23), so the first frame needs no
    // sweep towards the car.
    cam->transform().SetPosition(kStart + kCameraOffset);
    cam->transform().SetRotation(engine::Quat::Euler(kCameraAngle));
    auto* follow = cam->AddComponent<FreeFollowCam>();
    // The range is checked before GetChild, so a level value without a car gives the camera a null
    // target instead of an index outside the children.
    engine::Transform* car = manager->LevelCars->transform().childCount() > 0 && levelValue >= 0 &&
                                     levelValue < manager->LevelCars->transform().childCount()
                                 ? manager->LevelCars->transform().GetChild(levelValue)
                                 : nullptr;
    follow->SetObject(car, kCameraAngle, kCameraOffset, 8, 5, true);
}

}  // namespace content
