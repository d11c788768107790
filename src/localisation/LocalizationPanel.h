#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"

struct GameData;

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

// The language chooser: one button per language, in language-value order from value 1.
class LocalizationPanel : public engine::Component {
  public:
    std::vector<engine::Image*> langImg;
    std::vector<std::shared_ptr<engine::Sprite>> defaultIcon;  // normal picture per button
    std::vector<std::shared_ptr<engine::Sprite>> outLineIcon;  // highlighted picture per button
    GameData* data = nullptr;
    engine::GameObject* panel = nullptr;

    void Start() override;

    void ResetIcon();
    // Button handler; id2 is the button index from 0.
    void SelectLang(int id2);
    // Hiding the panel reloads the scene, so that every text is built again in the new language.
    void OpenClosePanel();

    static constexpr const char* kNoLanguageLine = "Dil yok";

  private:
    void Highlight(int button);
};
