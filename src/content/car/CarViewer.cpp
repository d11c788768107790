#include "content/car/CarViewer.h"

#include <string>

#include "content/car/CarKit.h"
#include "content/car/CarModelCatalog.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

void CarViewer::RegisterScenes() {
    engine::SceneManager::Register("CarViewer", [] { BuildScene(0, CarLook::Restored); });
    for (int i = 0; i < CarModelCatalog::kModelCount; ++i) {
        engine::SceneManager::Register("CarViewer " + std::to_string(i) + " Restored",
                                       [i] { BuildScene(i, CarLook::Restored); });
        engine::SceneManager::Register("CarViewer " + std::to_string(i) + " Wreck", [i] { BuildScene(i, CarLook::Wreck); });
    }
}

void CarViewer::BuildScene(int model, CarLook look) {
    engine::RenderSettings::ambientSkyColor = {0.55f, 0.6f, 0.7f, 1};
    engine::RenderSettings::ambientGroundColor = {0.3f, 0.27f, 0.24f, 1};

    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    // A portrait screen is narrow: stand back far enough for a long car seen three-quarters on.
    camera->fieldOfView = 55;
    cam->transform().SetPosition({0.3f, 0.9f, -3.6f});
    cam->transform().LookAt({0, 0.6f, 0});

    auto* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(engine::Quat::Euler(48, -35, 0));
    sun->AddComponent<engine::Light>()->intensity = 1.1f;

    auto* ground = engine::Primitives::CreateObject(engine::PrimitiveType::Plane, "Ground");
    ground->transform().SetLocalScale({4, 1, 4});
    auto concrete = std::make_shared<engine::Material>();
    concrete->color = {0.46f, 0.45f, 0.43f, 1};
    concrete->smoothness = 0.1f;
    ground->GetComponent<engine::MeshRenderer>()->sharedMaterial = concrete;

    auto* viewer = GameObject::Create("Car Viewer")->AddComponent<CarViewer>();
    viewer->model = model;
    viewer->look = look;
}

void CarViewer::Start() {
    stand_ = &GameObject::Create("Stand")->transform();
    Show();
}

void CarViewer::Show() {
    if (car_) GameObject::Destroy(car_);
    CarBuildOptions options;
    options.look = look;
    options.wreckVariant = wreckVariant;
    car_ = CarKit::Build(CarModelCatalog::Get(model), options, stand_);
    const CarModel& m = CarModelCatalog::Get(model);
    engine::Log::Info("Car " + std::to_string(m.number) + ": " + m.name + " (" + CarModelCatalog::FamilyName(m.family) +
                      (look == CarLook::Wreck ? ", wreck)" : ", restored)"));
}

void CarViewer::Update() {
    using engine::Input;
    using engine::KeyCode;
    int step = Input::GetKeyDown(KeyCode::RightArrow) ? 1 : Input::GetKeyDown(KeyCode::LeftArrow) ? -1 : 0;
    bool changed = step != 0;
    if (step) model = (model + step + CarModelCatalog::kModelCount) % CarModelCatalog::kModelCount;
    if (Input::GetKeyDown(KeyCode::Space)) {
        look = look == CarLook::Wreck ? CarLook::Restored : CarLook::Wreck;
        changed = true;
    }
    if (Input::GetKeyDown(KeyCode::W)) {
        wreckVariant = (wreckVariant + 1) % 4;
        look = CarLook::Wreck;
        changed = true;
    }
    if (changed) Show();
    yaw += spinSpeed * engine::Time::deltaTime();
    stand_->SetLocalRotation(engine::Quat::Euler(0, yaw, 0));
}

}  // namespace content
