#pragma once

#include <string>

#include "platform/Component.h"

// Developer tool: space stops the game and saves a numbered picture of the screen.
class ScreenShot : public engine::Component {
  public:
    int value = 0;

    void Update() override;

    // Where the next picture goes: the data folder when there is one.
    static std::string PathOf(const std::string& name);
};
