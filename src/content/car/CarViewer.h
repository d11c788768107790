#pragma once

#include "content/car/CarModel.h"
#include "platform/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace content {

// Shows one car model on a slowly turning stand, with its name and family on top. The buttons at
// the bottom (or the left and right arrows) step through the models, the look button (or space)
// switches between the wreck and the restored look, "Other wreck" (or W) steps through the wreck
// versions.
class CarViewer : public engine::Component {
  public:
    static constexpr int kWreckVariants = 4;

    int model = 0;
    CarLook look = CarLook::Restored;
    int wreckVariant = 0;
    float spinSpeed = 18;        // degrees per second
    float yaw = 180;             // front three-quarters towards the camera
    float texelsPerMetre = 110;  // as a level paints its cars

    engine::Text* title = nullptr;
    engine::Text* subtitle = nullptr;
    engine::Button* previousButton = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Button* lookButton = nullptr;
    engine::Text* lookCaption = nullptr;
    engine::Button* variantButton = nullptr;

    // "CarViewer" opens on model 0; "CarViewer <n> Wreck" and "CarViewer <n> Restored" on any model.
    static void RegisterScenes();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void Step(int models);
    void ToggleLook();
    void NextWreckVariant();
    engine::GameObject* car() const { return car_; }

  private:
    static void BuildScene(int model, CarLook look);
    void BuildControls();
    void Listen();
    void Show();
    void Caption();
    void Frame(const CarModel& m);
    void BuildTurntable();
    void FitTurntable(const CarModel& m);

    engine::Transform* stand_ = nullptr;
    engine::Transform* deck_ = nullptr;
    engine::Transform* ring_ = nullptr;
    engine::GameObject* car_ = nullptr;
};

}  // namespace content
