#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace engine {
class Text;
}

// Keeps a text in the current language: its text number and the language's font.
class ChangeText : public engine::Component {
  public:
    engine::Text* targetText = nullptr;  // null: the Text on this object
    int32_t textValue = 0;               // 0 or less: only the font is set; a missing text keeps the old one

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void Refresh();
};
