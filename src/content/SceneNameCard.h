#pragma once

#include <string>

#include "platform/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace content {

// What a scene that is not built yet shows: its name, and a button back to the purchase hub of the
// player's flow (through the router, like any routed change). When the missing scene is the plate
// flow's hub itself, the button opens the level of the record's car, so the loop of cars goes on.
class SceneNameCard : public engine::Component {
  public:
    engine::Text* title = nullptr;
    engine::Button* backButton = nullptr;

    // A canvas with the scene's name and the back button.
    static SceneNameCard* Build(const std::string& sceneName);

    void OnEnable() override;
    void OnDisable() override;
    void Back();

  private:
    std::string sceneName_;
    bool wentBack_ = false;
};

}  // namespace content
