#pragma once

#include "platform/Component.h"

namespace engine {
class GameObject;
}

namespace content {

// For a stage object that moves in play (a tool that follows the finger): what must stay put in
// the world while the stage runs (boards it slides over, guides, its camera point) lives on a
// companion object beside it, which comes up and goes away with the stage.
class StageCompanion : public engine::Component {
  public:
    engine::GameObject* companion = nullptr;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(bool shown);
};

}  // namespace content
