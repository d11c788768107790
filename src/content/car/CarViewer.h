#pragma once

#include "content/car/CarModel.h"
#include "platform/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// Shows one car model on a slowly turning stand. Left and right arrows step through the models,
// space switches between the wreck and the restored look, W steps through the wreck versions.
class CarViewer : public engine::Component {
public:
    int model = 0;
    CarLook look = CarLook::Restored;
    int wreckVariant = 0;
    float spinSpeed = 18;  // degrees per second
    float yaw = 180;  // front three-quarters towards the camera

    // "CarViewer" opens on model 0; "CarViewer <n> Wreck" and "CarViewer <n> Restored" on any model.
    static void RegisterScenes();

    void Start() override;
    void Update() override;

private:
    static void BuildScene(int model, CarLook look);
    void Show();

    engine::Transform* stand_ = nullptr;
    engine::GameObject* car_ = nullptr;
};

}  // namespace content
