#pragma once

#include "platform/Component.h"

// Developer tool: one button that flips between the lowest and the highest quality level.
class SetQuality : public engine::Component {
  public:
    int QualityValue = 0;  // used as a flag: set while the low level is on

    void SetButton();
};
