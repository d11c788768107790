#pragma once

#include <memory>

#include "platform/Component.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace content {

// A language button of the chooser: the chosen language (the one the chooser gives its highlight
// picture) stands out in the HUD's blue with a check mark; the others stay pale.
class LanguageButtonLook : public engine::Component {
  public:
    engine::Image* image = nullptr;
    engine::Text* name = nullptr;
    engine::GameObject* check = nullptr;
    std::shared_ptr<engine::Sprite> highlight;

    void Update() override;
    bool chosen() const;
};

}  // namespace content
