#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {
class Material;
class Text;
class Texture;
}  // namespace engine

namespace content {

// Writes the plate text of a car onto the plate itself: a thin panel over the plate's face whose
// picture (a blue band, a border and the characters in bold) is painted again whenever the text
// changes. The text stays an ordinary text object, so whatever sets a plate just writes it.
class PlateLettering : public engine::Component {
  public:
    static constexpr int kWidth = 512, kHeight = 108;

    engine::Text* source = nullptr;
    engine::Color tint{1};  // a wreck's plate is dimmer

    // Makes the text object and its panel on a plate of that size (its face toward -z).
    static PlateLettering* Attach(engine::GameObject* holder, engine::Vector3 plateSize, engine::Color tint);
    static std::shared_ptr<engine::Texture> Paint(const std::string& text);

    void LateUpdate() override;

  private:
    std::shared_ptr<engine::Material> material_;
    std::string painted_;
    bool paintedOnce_ = false;
};

}  // namespace content
