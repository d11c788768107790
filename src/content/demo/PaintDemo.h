#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/MathTypes.h"

class PaintV2;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// "PaintDemo": a one-stage level in the workshop in which a spray can paints the wreck's hood, the
// finger sweeping over it by itself as soon as the stage takes input, so that any frame shows the
// stage as a player would see it (half painted after about two seconds, done after about five).
class PaintDemo : public engine::Component {
  public:
    static constexpr const char* kScene = "PaintDemo";
    static constexpr const char* kPart = "Hood";

    PaintV2* paint = nullptr;

    static void Register();
    static void Build();

    void Start() override;
    void OnDisable() override;

  private:
    static engine::GameObject* BuildCamera(const engine::GameObject& part);
    static PaintV2* BuildStage(engine::Transform* root, engine::GameObject& part,
                               const engine::Color& colour);
    static engine::GameObject* BuildCan(engine::Transform* tool, const engine::Color& paint);
    engine::Routine Sweep();

    bool pressed_ = false;
};

}  // namespace content
